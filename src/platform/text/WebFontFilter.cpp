#include "platform/text/WebFontFilter.h"

#include <fontconfig/fontconfig.h>

namespace qb::webfonts {

void leaveOut() {
    static const FcChar8 rule[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont><rejectfont><glob>*.woff</glob><glob>*.woff2</glob></rejectfont></selectfont>
</fontconfig>
)";
    FcConfig* config = FcInitLoadConfig();
    if (!config) {
        return;
    }
    // The system's configuration first, then the rule; the font list is then built once, filtered.
    if (FcConfigParseAndLoadFromMemory(config, rule, FcTrue) && FcConfigBuildFonts(config)) {
        FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config);
}

} // namespace qb::webfonts
