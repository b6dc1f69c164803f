#pragma once

// Everything that a layout file builds with. Controllers and headers include only what they name.

#include "engine/draw/Sprite.h"
#include "engine/text/Icon.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Table.h"
#include "kit/Amount.h"
#include "kit/Avatar.h"
#include "kit/Backdrop.h"
#include "kit/Card.h"
#include "kit/Chip.h"
#include "kit/EmptyState.h"
#include "kit/IconButton.h"
#include "kit/PillButton.h"
#include "kit/PopupFrame.h"
#include "kit/Spinner.h"
#include "kit/Switch.h"
#include "kit/TextField.h"
#include "kit/Theme.h"
