#include "app/screen/fragment.h"

namespace fuvo {

Fragment::Fragment(App& application, app_framework::FragmentContainer& fragment)
    : Screen(application, fragment, fragment.lifetime, fragment.add<platform::Group>(),
             fragment.add<platform::Group>()),
      container(fragment)
{
    // Arguments are evaluated in no fixed order.
    bars.toFront();
}

} // namespace fuvo
