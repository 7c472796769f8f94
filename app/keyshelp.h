#pragma once

#include <QString>

namespace quintara::app {

// The help page on playing by keyboard and with a screen reader, as rich text.
QString keysAndScreenReadersPage();

} // namespace quintara::app
