/*
 * Walks the data dictionary's field records for the Location table and collects the label and name
 * of those a filter accepts; the filters read the dictionary's current record and keep no state,
 * so the walk alone moves the cursor.
 */
#include "database/LocField.h"

#include "database/DictData.h"
#include "platform/DbVariant.h"

namespace {

bool Flag(TdmDict& d, const char* name) { return d.cdField.FieldByName(name).AsBoolean(); }

std::string Text(TdmDict& d, const char* name) { return d.cdField.FieldByName(name).AsString(); }

}  // namespace

bool TOptionalFieldFilter::IncludeField(TdmDict& Dict) const
{
    return !Flag(Dict, "IsInternal") && !Flag(Dict, "IsRequired") && Flag(Dict, "IsDisplayed") && Flag(Dict, "IsEditable") &&
           !SameTextNoCase(Text(Dict, "FieldName"), "CollarElevation") && !SameTextNoCase(Text(Dict, "ColType"), "Boolean");
}

bool TRealFieldFilter::IncludeField(TdmDict& Dict) const
{
    return SameTextNoCase(Text(Dict, "ColType"), "Float") && !Flag(Dict, "IsInternal");
}

std::unique_ptr<TCustomFieldFilter> Create_Field_Filter(TFieldFilterType Kind)
{
    if (Kind == fftReal) return std::make_unique<TRealFieldFilter>();
    // A Kind other than fftReal falls to the optional-field filter, so the result is not null.
    return std::make_unique<TOptionalFieldFilter>();
}

void Load_Location_Field_List(TdmDict& Dict, std::vector<std::string>& ShortDescs, std::vector<std::string>& FieldNames,
                              const TCustomFieldFilter& FieldFilter)
{
    Dict.PositionTable("Location");
    for (Dict.cdField.First(); !Dict.cdField.Eof(); Dict.cdField.Next()) {
        if (!FieldFilter.IncludeField(Dict)) continue;
        // Both pushes belong together: equal indexes pair a label with its field name.
        ShortDescs.push_back(Text(Dict, "ShortDesc"));
        FieldNames.push_back(Text(Dict, "FieldName"));
    }
}
