/*
 * Declares the update page, which reports its buttons to the given scene.
 */
#pragma once

#include "app/screen/page.h"

namespace fuvo {

// Declared only, because the scene's header includes this one.
class ForceUpdateScene;

class ForceUpdateView : public Page {
public:
    ForceUpdateView(ForceUpdateScene& scene, const std::string& description);
};

} // namespace fuvo
