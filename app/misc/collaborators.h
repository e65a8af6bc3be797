#pragma once

// What the services are built on, by name only, so that their headers stay light.

namespace app_framework {
class Api;
class Director;
class JsonFiles;
class Printer;
class Strings;
} // namespace app_framework

namespace platform {
class EventLoop;
class Group;
class PushClient;
class WallClock;
} // namespace platform

namespace ui_framework {
class Button;
class Ui;
} // namespace ui_framework

namespace fuvo {

class SaveData;
class TempData;
struct Config;

} // namespace fuvo
