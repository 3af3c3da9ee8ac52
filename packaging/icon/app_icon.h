#pragma once

#include <QIcon>

// The programs' icon at both sizes it is drawn in, 16 and 32 pixels.
QIcon appIcon();
