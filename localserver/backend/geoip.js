// Stands in for the geo-IP lookup: everyone is in the same place.
'use strict';

const PLACE = {
  status: 'success',
  country: 'Austria',
  countryCode: 'AT',
  region: '9',
  regionName: 'Vienna',
  city: 'Vienna',
  lat: 48.21,
  lon: 16.37,
  timezone: 'Europe/Vienna',
  isp: 'Loopback',
  org: 'Melodrift local server',
};

const geoIp = (pass) => (request, response) =>
  request.query.pass === pass ? response.json({ ...PLACE, query: request.ip }) : response.sendStatus(403);

module.exports = { geoIp };
