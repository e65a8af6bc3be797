#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace ui_framework {

/// The widgets of one kind that were made with a tag, so that they can be removed by it.
template <class Widget>
class Tagged {
public:
    void add(Widget& widget, std::string tag)
    {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.widget; });
        if (!tag.empty())
            entries_.push_back({widget, std::move(tag)});
    }

    /// Removes the newest widget that has this tag; false when there is none.
    bool removeNewest(std::string_view tag)
    {
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (entry->widget && entry->tag == tag) {
                entry->widget->remove();
                return true;
            }
        }
        return false;
    }

private:
    struct Entry {
        platform::Ref<Widget> widget;
        std::string tag;
    };

    std::vector<Entry> entries_;
};

} // namespace ui_framework
