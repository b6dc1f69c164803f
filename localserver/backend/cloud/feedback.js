// What players tell us. They may leave a message but not read anyone's; the survey's tallies are open.
'use strict';

const fieldsOf = (type, names) => Object.fromEntries(names.map((name) => [name, type]));

const MESSAGE = {
  fields: fieldsOf('String', ['message', 'email', 'deviceID', 'deviceModel', 'deviceName', 'userID']),
  allow: ['create'],
};

module.exports = {
  classes: {
    UserFeedback: MESSAGE,
    SongRequest: MESSAGE,
    RatingFeedbacks: {
      fields: {
        ...fieldsOf('Number', ['StarNum', 'GraphicsMemory', 'CPUs', 'CPUspeed', 'RAM']),
        ...fieldsOf('String', ['DiviceName', 'FeedbackUser', 'Email', 'OS', 'CPUtype']),
        ...fieldsOf('String', ['GraphicsDeviceName', 'GraphicsVendor', 'GraphicsDeviceVersion']),
      },
      allow: ['create'],
    },
    SURVEY: {
      fields: { dataName: 'String', counters: 'Number' },
      allow: ['find', 'get', 'create', 'update'],
    },
  },
};
