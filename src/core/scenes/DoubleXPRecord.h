#pragma once

#include "engine/base/DateTime.h"

namespace Tovrenix::Melodrift {

/// What the router needs of the profile and the configuration to offer double experience. Times are UTC.
class DoubleXPRecord {
public:
    virtual ~DoubleXPRecord() = default;

    /// When the offer was last shown.
    virtual DateTime LastTimeShowDoubleXP() const = 0;
    virtual void SetLastTimeShowDoubleXP(DateTime time) = 0;
    /// When double experience was last started.
    virtual DateTime LastTimeUseDoubleXP() const = 0;
    /// How long it lasts.
    virtual double DoubleXPMinutes() const = 0;
};

}  // namespace Tovrenix::Melodrift
