#pragma once

#include "app/screen/page.h"

namespace fuvo {

class IframeView : public Page {
public:
    /// Without an address there is nothing under the bars.
    IframeView(Screen& scene, const std::string& url);
};

} // namespace fuvo
