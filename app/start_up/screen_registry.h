#pragma once

namespace fuvo {

class App;

/// Makes every scene and fragment known to the director by its name.
void registerScreens(App& app);

} // namespace fuvo
