#pragma once

#include <functional>
#include <source_location>
#include <string_view>
#include <utility>

namespace ui_framework {

/// The toolkit's way to the debug log: `ui.print("...")`. It is silent until an output is plugged in.
class Printer {
public:
    using Output = std::function<void(std::string_view text, std::source_location caller)>;

    void setOutput(Output output) { output_ = std::move(output); }

    void operator()(std::string_view text, std::source_location caller = std::source_location::current()) const
    {
        if (output_)
            output_(text, caller);
    }

private:
    Output output_;
};

} // namespace ui_framework
