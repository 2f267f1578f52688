#pragma once
// The fields of the Location table that suit a purpose, as pairs of display label and field
// name, from the data dictionary: the user-visible optional fields (labels and filters) or the
// real-valued ones. The option frames' Location-field boxes and the chooser window
// (database/ui/LocField_Form.h) use them.

#include <memory>
#include <string>
#include <vector>

class TdmDict;

enum TFieldFilterType { fftOptional, fftReal };

// Judges the dictionary's current field record (cdField).
class TCustomFieldFilter {
public:
    virtual ~TCustomFieldFilter() = default;
    virtual bool IncludeField(TdmDict& Dict) const = 0;
};

// Not internal, not required, displayed, editable, not "CollarElevation" and not Boolean (names
// and types without case).
class TOptionalFieldFilter : public TCustomFieldFilter {
public:
    bool IncludeField(TdmDict& Dict) const override;
};

// Of type Float and not internal.
class TRealFieldFilter : public TCustomFieldFilter {
public:
    bool IncludeField(TdmDict& Dict) const override;
};

std::unique_ptr<TCustomFieldFilter> Create_Field_Filter(TFieldFilterType Kind);

// Positions the dictionary on "Location" (any case) with its fields re-read, then appends the
// ShortDesc and the FieldName of every field the filter includes, in dictionary order. The lists
// are not cleared first.
void Load_Location_Field_List(TdmDict& Dict, std::vector<std::string>& ShortDescs, std::vector<std::string>& FieldNames,
                              const TCustomFieldFilter& FieldFilter);
