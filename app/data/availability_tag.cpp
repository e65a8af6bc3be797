/*
 * Gives the label of a store section by its tag, starting from a built-in Polish table and taking
 * the backend's names for two of the tags when they are looked up.
 */
#include "app/data/availability_tag.h"

#include "app/data/temp_data.h"

namespace fuvo {

AvailabilityTagData::AvailabilityTagData(const TempData& tempData) : tempData_(tempData)
{
    labels_ = {
        {"home", "Wszystko"},       {"restaurant", "Restauracje"}, {"catering", "Cateringi"},
        {"cake", "Torty i ciasta"}, {"foodtruck", "Food Truck"},   {"vek", "VEK"},
        {"vek_label", "VEK"},       {"special", "Okazjonalne"},    {"special_label", "Okazjonalne"},
        {"breakfast", "Śniadania"}, {"delicatese", "Delikatesy"},  {"drink", "Napoje"},
    };
}

std::string AvailabilityTagData::get(std::string_view tag)
{
    const auto entry = labels_.find(tag);
    if (entry == labels_.end())
        return {};

    // This is a reference into the table, so a remote name assigned below replaces the old label
    // and remains if the remote value is later absent.
    std::string& label = entry->second;
    const SectionsConfig& remote = tempData_.get(temp::sectionsConfig);
    if (tag == "vek_label")
        label = remote.vek_label.value_or(label);
    else if (tag == "special_label")
        label = remote.special_label.value_or(label);
    return label;
}

} // namespace fuvo
