/*
 * Builds the section tiles from the configuration: some are left out when turned off, others stay
 * in the list but inactive.
 */
#include "app/scenes/start_section/section_items.h"

#include "app/data/records/remote_config.h"

namespace fuvo {

std::vector<SectionItem> sectionItems(const SectionsConfig& sections, const std::string& usualVekLabel)
{
    std::vector<SectionItem> items;
    const auto add = [&items](const std::string& tag, std::string label, double distance, bool isActive) {
        // The tag also names the picture: "cake" needs app/images/section_cake.png.
        items.push_back({std::move(label), "app/images/section_" + tag + ".png", tag, distance, isActive});
    };

    // There is no usual label for this one, so without its own the tile is left out.
    if (sections.special && sections.special_label)
        add("special", *sections.special_label, 20, true);
    if (sections.vek)
        add("vek", sections.vek_label.value_or(usualVekLabel), 15, true);
    add("home", "Wszystko", 15, true);
    add("restaurant", "Restauracje", 15, true);
    // From here on the flag only sets whether the tile is active.
    add("breakfast", "Śniadania", 15, sections.breakfast);
    add("cake", "Torty i ciasta", 40, sections.cake);
    add("catering", "Catering", 40, sections.catering);
    add("delicatese", "Delikatesy", 15, sections.delicatese);
    add("foodtruck", "Food Truck", 15, sections.foodtruck);
    return items;
}

} // namespace fuvo
