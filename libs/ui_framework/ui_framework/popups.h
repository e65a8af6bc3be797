#pragma once

#include <string_view>

#include "platform/core/lifetime.h"

namespace platform {
class Group;
}

// The entries of the toolkit's root that make loaders and popups. A select sheet, an input popup and a list popup go
// into the overlay layer themselves, where the back key closes them, so making one throws while no layer is attached;
// the others are made on the top level, where an alert stays above every layer, and the caller of an `info` popup
// puts it into the layer. A popup can outlive the screen that opened it: its callbacks stop with the owner that it was
// given. Include a widget's header to make one.
namespace ui_framework {

class Alert;
class InformationPopup;
class InputPopup;
class Loader;
class Select;
class Ui;
struct AlertOptions;
struct InformationPopupOptions;
struct InformationPopupSettings;
struct InputPopupOptions;
struct LoaderOptions;
struct SelectOptions;
struct SnackBarOptions;

struct LoaderModule {
    Loader& create(platform::Group& parent, LoaderOptions options) const;

    /// Removes every loader with this tag.
    void remove(std::string_view tag) const;

    /// Restyles later loaders of both looks.
    void setStyle(const LoaderOptions& changes) const;

    Ui& ui;
};

struct SnackBarModule {
    void create(platform::Owner owner, SnackBarOptions options) const;

    Ui& ui;
};

struct AlertModule {
    Alert& create(platform::Owner owner, AlertOptions options) const;

    Ui& ui;
};

struct InputPopupModule {
    InputPopup& create(platform::Owner owner, InputPopupOptions options) const;

    Ui& ui;
};

struct SelectModule {
    Select& create(platform::Owner owner, SelectOptions options) const;
    void setStyle(SelectOptions changes) const;
    [[nodiscard]] const SelectOptions& getSetting() const;

    Ui& ui;
};

struct InformationPopupModule {
    InformationPopup& create(platform::Owner owner, InformationPopupOptions options) const;
    [[nodiscard]] InformationPopupSettings getSetting() const;

    Ui& ui;
};

} // namespace ui_framework
