#include "platform/DataSet.h"

#include "platform/FilterExpression.h"

#include <algorithm>
#include <unordered_set>

// Rows of a dataset, shared with its clone cursors. Records are numbered by their position in
// `meta`; `natural` is the order rows were added in (deleted rows stay there until the change
// log is merged); a modified row keeps a snapshot record with its values before the change.
struct TRecordStore {
    struct Meta {
        TUpdateStatus status = usUnmodified;
        int orig = -1;          // snapshot of the values before the first change
        bool alive = true;
        bool snapshot = false;
        std::int64_t seq = 0;   // order of the first change
    };
    int cols = 0;
    std::vector<TVariant> cells;
    std::vector<Meta> meta;
    std::vector<int> natural;
    std::uint64_t version = 1;
    std::int64_t nextSeq = 1;
    bool logChanges = true;
    int changeCount = 0;
    bool modified = false;
    std::vector<TDataSet*> cursors;

    int New()
    {
        const int id = static_cast<int>(meta.size());
        meta.emplace_back();
        cells.resize(cells.size() + static_cast<size_t>(cols));
        return id;
    }
    TVariant& Cell(int rec, int col) { return cells[static_cast<size_t>(rec) * static_cast<size_t>(cols) + static_cast<size_t>(col)]; }
    const TVariant& Cell(int rec, int col) const { return cells[static_cast<size_t>(rec) * static_cast<size_t>(cols) + static_cast<size_t>(col)]; }
    int Snapshot(int rec)
    {
        const int id = New();
        for (int c = 0; c < cols; ++c) Cell(id, c) = Cell(rec, c);
        meta[static_cast<size_t>(id)].snapshot = true;
        return id;
    }
    void Kill(int rec)
    {
        Meta& m = meta[static_cast<size_t>(rec)];
        m.alive = false;
        for (int c = 0; c < cols; ++c) Cell(rec, c) = TVariant();
        if (m.orig >= 0) {
            Kill(m.orig);
            m.orig = -1;
        }
    }
    void EraseNatural(int rec)
    {
        auto it = std::find(natural.begin(), natural.end(), rec);
        if (it != natural.end()) natural.erase(it);
    }
};

namespace {

const TVariant kNull;

struct SortFieldSpec {
    std::string name;
    bool descending = false;
    bool caseInsensitive = false;
};

std::vector<SortFieldSpec> ParseIndexFieldNames(std::string_view text)
{
    std::vector<SortFieldSpec> specs;
    for (const std::string& part : SplitFieldNames(text)) {
        SortFieldSpec s;
        const size_t colon = part.find(':');
        s.name = part.substr(0, colon);
        while (!s.name.empty() && s.name.back() == ' ') s.name.pop_back();
        if (colon != std::string::npos) {
            for (char c : part.substr(colon + 1)) {
                if (c == 'D' || c == 'd') s.descending = true;
                if (c == 'N' || c == 'n') s.caseInsensitive = true;
            }
        }
        specs.push_back(s);
    }
    return specs;
}

bool NameIn(const std::vector<std::string>& names, const std::string& name)
{
    for (const auto& n : names)
        if (SameTextNoCase(n, name)) return true;
    return false;
}

}  // namespace

void AbortSilently() { throw EAbort("Operation aborted"); }

// ---- construction ----

TDataSet::TDataSet() : store_(std::make_shared<TRecordStore>())
{
    store_->cursors.push_back(this);
}

TDataSet::~TDataSet()
{
    for (TDataSetObserver* o : std::vector<TDataSetObserver*>(observers_)) o->DataSetEvent(*this, deDestroying, nullptr);
    if (store_) {
        auto& c = store_->cursors;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    for (auto& f : fields_.fields_) f->dataSet_ = nullptr;
}

// ---- fields ----

TField& TDataSet::FieldByName(std::string_view name) const
{
    TField* f = fields_.Find(name);
    if (!f) DatabaseError((Name.empty() ? std::string() : Name + ": ") + "Field '" + std::string(name) + "' not found");
    return *f;
}

TField* TDataSet::AddField(std::unique_ptr<TField> field)
{
    if (!field) throw EArgumentNilException("AddField: no field");
    if (Active()) DatabaseError("Cannot add field '" + field->FieldName() + "' to an open dataset");
    if (field->FieldName().empty()) DatabaseError("A field needs a name");
    if (fields_.Find(field->FieldName())) DatabaseError("Duplicate field name '" + field->FieldName() + "'");
    field->dataSet_ = this;
    TField* raw = field.get();
    fields_.fields_.push_back(std::move(field));
    defaultFields_ = false;
    return raw;
}

TField* TDataSet::CreateField(const std::string& fieldName, TFieldType type, int size, TFieldKind kind)
{
    auto f = CreateFieldOfType(type, size);
    f->SetFieldName(fieldName);
    f->SetFieldKind(kind);
    return AddField(std::move(f));
}

void TDataSet::RemoveField(TField* field)
{
    if (Active()) DatabaseError("Cannot remove a field of an open dataset");
    auto& v = fields_.fields_;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == field) {
            v.erase(it);
            return;
        }
}

void TDataSet::ClearFields()
{
    if (Active()) DatabaseError("Cannot remove the fields of an open dataset");
    fields_.fields_.clear();
    defaultFields_ = false;
}

TVariant TDataSet::FieldValues(std::string_view names) const
{
    const auto list = SplitFieldNames(names);
    if (list.size() == 1) return FieldByName(list[0]).Value();
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) joined += ';';
        joined += FieldByName(list[i]).AsString();
    }
    return TVariant(joined);
}

void TDataSet::SetFieldValues(std::string_view names, const TVariant& value)
{
    FieldByName(names).SetValue(value);
}

bool TDataSet::FieldTypeMatches(const TField& field, const TFieldDef& def) const
{
    const TFieldType a = field.DataType(), b = def.DataType;
    if (a == b) return true;
    const bool ai = a == ftInteger || a == ftAutoInc, bi = b == ftInteger || b == ftAutoInc;
    return ai && bi;
}

void TDataSet::BindFields(bool strictTypes)
{
    (void)strictTypes;
    // Data fields given by the caller stand for the columns of the same name; without any, every
    // column gets a field of its type's class, ahead of computed fields the caller added.
    bool hasData = false;
    for (const auto& f : fields_.fields_)
        if (f->FieldKind() == fkData) hasData = true;
    if (!hasData) {
        std::vector<std::unique_ptr<TField>> made;
        for (int i = 0; i < fieldDefs_.Count(); ++i) {
            const TFieldDef& d = fieldDefs_[i];
            if (d.Hidden || d.DataType == ftUnknown) continue;
            auto f = CreateFieldOfType(d.DataType, d.Size);
            f->fieldName_ = d.Name;
            f->dataSet_ = this;
            f->required_ = d.Required;
            f->readOnly_ = d.ReadOnly;
            f->origin_ = d.Origin;
            f->providerFlags_ = d.ProviderFlags;
            made.push_back(std::move(f));
        }
        for (auto& f : fields_.fields_) made.push_back(std::move(f));
        fields_.fields_ = std::move(made);
        defaultFields_ = true;
    }
    int calcIndex = 0;
    for (auto& f : fields_.fields_) {
        if (f->FieldKind() == fkData) {
            const int i = fieldDefs_.IndexOf(f->FieldName());
            if (i < 0)
                DatabaseError((Name.empty() ? std::string() : Name + ": ") + "Field '" + f->FieldName() + "' not found");
            const TFieldDef& d = fieldDefs_[i];
            if (!FieldTypeMatches(*f, d))
                DatabaseError("Type mismatch for field '" + f->FieldName() + "', expecting: " +
                              FieldTypeName(f->DataType()).substr(2) + " actual: " + FieldTypeName(d.DataType).substr(2));
            f->cell_ = i;
            f->fieldNo_ = i + 1;
            if (f->origin_.empty()) f->origin_ = d.Origin;
        } else if (f->Calculated()) {
            f->cell_ = calcIndex++;
            f->fieldNo_ = 0;
        } else {
            f->cell_ = -1;
            f->fieldNo_ = 0;
        }
    }
    calcValues_.assign(static_cast<size_t>(calcIndex), TVariant());
    calcCacheRecord_ = -2;
}

void TDataSet::DestroyDefaultFields()
{
    if (!defaultFields_) return;
    auto& v = fields_.fields_;
    v.erase(std::remove_if(v.begin(), v.end(), [](const std::unique_ptr<TField>& f) { return f->FieldKind() == fkData; }),
            v.end());
    defaultFields_ = false;
}

// ---- life ----

void TDataSet::SetActive(bool active)
{
    if (active) Open();
    else Close();
}

void TDataSet::Open()
{
    if (Active()) return;
    Fire(BeforeOpen);
    state_ = dsOpening;
    try {
        InternalOpen();
        if (fields_.Count() == 0 || !defaultFields_) BindFields(true);
        AfterBindFields();
        if (filtered_ && !filterText_.empty() && !filterExpr_) filterExpr_ = std::make_unique<TFilterExpression>(filterText_, filterOptions_);
        if (filterExpr_)
            for (const auto& id : filterExpr_->Identifiers()) FieldByName(id);
    } catch (...) {
        state_ = dsInactive;
        try { InternalClose(); } catch (...) {}
        DestroyDefaultFields();
        throw;
    }
    state_ = dsBrowse;
    viewVersion_ = 0;
    curRecord_ = -1;
    cur_ = -1;
    EnsureView();
    cur_ = view_.empty() ? -1 : 0;
    curRecord_ = cur_ >= 0 ? view_[0] : -1;
    bof_ = true;
    eof_ = view_.empty();
    Notify(deActiveChange, nullptr);
    Fire(AfterOpen);
    Fire(AfterScroll);
}

void TDataSet::Close()
{
    if (!Active()) return;
    Fire(BeforeClose);
    if (state_ == dsEdit || state_ == dsInsert) {
        buffer_.clear();
        editRecord_ = -1;
    }
    state_ = dsBrowse;
    InternalClose();
    state_ = dsInactive;
    view_.clear();
    cur_ = -1;
    curRecord_ = -1;
    bof_ = eof_ = true;
    DestroyDefaultFields();
    Notify(deActiveChange, nullptr);
    Fire(AfterClose);
}

void TDataSet::CheckActive() const
{
    if (!Active()) DatabaseError((Name.empty() ? std::string() : Name + ": ") + "Cannot perform this operation on a closed dataset");
}

bool TDataSet::IsEmpty() const
{
    if (!Active()) return true;
    EnsureView();
    return view_.empty() && state_ != dsInsert;
}

TDataSetState TDataSet::State() const
{
    if (inCalc_) return dsCalcFields;
    if (inFilter_) return dsFilter;
    return state_;
}

void TDataSet::SetState(TDataSetState state)
{
    if (state_ == state) return;
    state_ = state;
    Notify(deUpdateState, nullptr);
}

// ---- store ----

void TDataSet::ResetStore(int columns)
{
    if (store_->cursors.size() > 1) {
        // A clone keeps the old rows; this dataset starts a store of its own.
        auto& c = store_->cursors;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
        store_ = std::make_shared<TRecordStore>();
        store_->cursors.push_back(this);
    }
    const bool log = store_->logChanges;
    *store_ = TRecordStore();
    store_->logChanges = log;
    store_->cols = columns;
    store_->cursors.push_back(this);
    viewVersion_ = 0;
}

void TDataSet::AttachStore(std::shared_ptr<TRecordStore> store)
{
    auto& c = store_->cursors;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    store_ = std::move(store);
    store_->cursors.push_back(this);
    viewVersion_ = 0;
}

int TDataSet::NewStoreRecord()
{
    const int id = store_->New();
    store_->natural.push_back(id);
    return id;
}

void TDataSet::SetStoreCell(int record, int column, TVariant value) { store_->Cell(record, column) = std::move(value); }

const TVariant& TDataSet::StoreCell(int record, int column) const { return store_->Cell(record, column); }

const TVariant& TDataSet::OriginalCell(int record, int column) const
{
    const auto& m = store_->meta[static_cast<size_t>(record)];
    return m.orig >= 0 ? store_->Cell(m.orig, column) : store_->Cell(record, column);
}

std::vector<int> TDataSet::StoreRecords() const { return store_->natural; }

TUpdateStatus TDataSet::RecordStatus(int record) const { return store_->meta[static_cast<size_t>(record)].status; }

std::vector<int> TDataSet::ChangedRecords() const
{
    std::vector<int> out;
    for (int r : store_->natural)
        if (store_->meta[static_cast<size_t>(r)].status != usUnmodified) out.push_back(r);
    std::stable_sort(out.begin(), out.end(), [this](int a, int b) {
        return store_->meta[static_cast<size_t>(a)].seq < store_->meta[static_cast<size_t>(b)].seq;
    });
    return out;
}

void TDataSet::AcceptRecord(int record)
{
    auto& m = store_->meta[static_cast<size_t>(record)];
    if (m.status == usUnmodified) return;
    if (m.status == usDeleted) {
        store_->EraseNatural(record);
        store_->Kill(record);
    } else if (m.orig >= 0) {
        store_->Kill(m.orig);
        m.orig = -1;
    }
    m.status = usUnmodified;
    --store_->changeCount;
    DataChanged();
}

void TDataSet::RevertStoreRecord(int record)
{
    auto& m = store_->meta[static_cast<size_t>(record)];
    switch (m.status) {
    case usUnmodified: return;
    case usInserted:
        store_->EraseNatural(record);
        store_->Kill(record);
        break;
    case usModified: case usDeleted:
        if (m.orig >= 0) {
            for (int c = 0; c < store_->cols; ++c) store_->Cell(record, c) = store_->Cell(m.orig, c);
            store_->Kill(m.orig);
            m.orig = -1;
        }
        break;
    }
    m.status = usUnmodified;
    --store_->changeCount;
    DataChanged();
}

int TDataSet::CurrentRecord() const
{
    if (!Active()) return -1;
    EnsureView();
    return cur_ >= 0 && cur_ < static_cast<int>(view_.size()) ? view_[static_cast<size_t>(cur_)] : -1;
}

void TDataSet::DataChanged()
{
    ++store_->version;
    store_->modified = true;
    for (TDataSet* c : store_->cursors)
        if (c != this && c->Active()) c->Notify(deDataSetChange, nullptr);
}

void TDataSet::MarkStoreModified(bool modified) { store_->modified = modified; }

void TDataSet::ReleaseStore()
{
    auto fresh = std::make_shared<TRecordStore>();
    fresh->logChanges = store_->logChanges;
    AttachStore(std::move(fresh));
}

void TDataSet::LogInsert(int record)
{
    if (!KeepsChangeLog()) return;
    auto& m = store_->meta[static_cast<size_t>(record)];
    if (m.status != usUnmodified) return;
    m.status = usInserted;
    m.seq = store_->nextSeq++;
    ++store_->changeCount;
}

void TDataSet::RestoreRecordState(int record, TUpdateStatus status, std::int64_t seq, int orig)
{
    auto& m = store_->meta[static_cast<size_t>(record)];
    if (m.status != usUnmodified) --store_->changeCount;
    m.status = status;
    m.seq = status == usUnmodified ? 0 : seq;
    m.orig = orig;
    if (status != usUnmodified) ++store_->changeCount;
    if (seq >= store_->nextSeq) store_->nextSeq = seq + 1;
}

void TDataSet::PeekRecord(int record, const std::function<void()>& fn)
{
    const int savedRec = peekRecord_;
    const auto* savedBuf = peekBuffer_;
    peekRecord_ = record;
    peekBuffer_ = nullptr;
    try {
        fn();
    } catch (...) {
        peekRecord_ = savedRec;
        peekBuffer_ = savedBuf;
        throw;
    }
    peekRecord_ = savedRec;
    peekBuffer_ = savedBuf;
}

int TDataSet::NewSnapshotRecord()
{
    const int id = store_->New();
    store_->meta[static_cast<size_t>(id)].snapshot = true;
    return id;
}
bool TDataSet::StoreModified() const { return store_->modified; }

bool TDataSet::KeepsChangeLog() const { return store_->logChanges; }

// ---- field access ----

TVariant TDataSet::GetFieldValue(const TField& field) const
{
    if (field.FieldKind() == fkLookup) {
        if (!Active()) CheckActive();
        return LookupFieldValue(field, -3);
    }
    if (field.Calculated()) {
        if (!Active()) CheckActive();
        return CalcValue(field, -3);
    }
    const int cell = field.cell_;
    if (peekBuffer_) return cell >= 0 ? (*peekBuffer_)[static_cast<size_t>(cell)] : kNull;
    if (peekRecord_ >= 0) return cell >= 0 ? store_->Cell(peekRecord_, cell) : kNull;
    switch (state_) {
    case dsEdit: case dsInsert:
        return cell >= 0 ? buffer_[static_cast<size_t>(cell)] : kNull;
    case dsInactive: case dsOpening:
        CheckActive();
        return kNull;
    default: {
        const int rec = CurrentRecord();
        if (rec < 0 || cell < 0) return kNull;
        return store_->Cell(rec, cell);
    }
    }
}

TVariant TDataSet::ReadField(const TField& field, int record) const
{
    if (field.FieldKind() == fkData) return field.cell_ >= 0 ? store_->Cell(record, field.cell_) : kNull;
    const int savedRec = peekRecord_;
    const auto* savedBuf = peekBuffer_;
    peekRecord_ = record;
    peekBuffer_ = nullptr;
    TVariant v;
    try {
        v = field.Lookup() ? LookupFieldValue(field, record) : CalcValue(field, record);
    } catch (...) {
        peekRecord_ = savedRec;
        peekBuffer_ = savedBuf;
        throw;
    }
    peekRecord_ = savedRec;
    peekBuffer_ = savedBuf;
    return v;
}

TVariant TDataSet::CalcValue(const TField& field, int record) const
{
    if (inCalc_) return field.cell_ >= 0 && field.cell_ < static_cast<int>(calcValues_.size()) ? calcValues_[static_cast<size_t>(field.cell_)] : kNull;
    // Which row: an explicit one, a row being peeked at, the edit buffer or the current row.
    const std::vector<TVariant>* buf = nullptr;
    int rec = record;
    if (rec == -3) {
        if (peekBuffer_) buf = peekBuffer_;
        else if (peekRecord_ >= 0) rec = peekRecord_;
        else if (state_ == dsEdit || state_ == dsInsert) buf = &buffer_;
        else rec = CurrentRecord();
    }
    if (!buf && rec < 0) return kNull;
    const int key = buf ? -1 : rec;
    const std::uint64_t ver = buf ? bufferSerial_ : store_->version;
    if (calcCacheRecord_ != key || calcCacheVersion_ != ver) {
        for (auto& v : calcValues_) v = TVariant();
        if (OnCalcFields) {
            const int savedRec = peekRecord_;
            const auto* savedBuf = peekBuffer_;
            peekRecord_ = buf ? -1 : rec;
            peekBuffer_ = buf;
            const int savedRecNo = calcRecNo_;
            calcRecNo_ = buf ? (state_ == dsInsert ? -1 : RecNo()) : ViewPosOf(rec) + 1;
            inCalc_ = true;
            try {
                OnCalcFields(const_cast<TDataSet&>(*this));
            } catch (...) {
                inCalc_ = false;
                peekRecord_ = savedRec;
                peekBuffer_ = savedBuf;
                calcRecNo_ = savedRecNo;
                calcCacheRecord_ = -2;
                throw;
            }
            inCalc_ = false;
            peekRecord_ = savedRec;
            peekBuffer_ = savedBuf;
            calcRecNo_ = savedRecNo;
        }
        calcCacheRecord_ = key;
        calcCacheVersion_ = ver;
    }
    return field.cell_ >= 0 && field.cell_ < static_cast<int>(calcValues_.size()) ? calcValues_[static_cast<size_t>(field.cell_)] : kNull;
}

TVariant TDataSet::LookupFieldValue(const TField& field, int record) const
{
    TDataSet* ld = field.LookupDataSet();
    if (!ld || !ld->Active()) return kNull;
    std::vector<TVariant> keys;
    for (const std::string& k : SplitFieldNames(field.KeyFields())) {
        const TField& kf = FieldByName(k);
        keys.push_back(record >= 0 ? ReadField(kf, record) : kf.Value());
    }
    if (keys.empty()) return kNull;
    for (const auto& k : keys)
        if (k.IsNull()) return kNull;
    return ld->Lookup(field.LookupKeyFields(), keys, field.LookupResultField());
}

void TDataSet::WriteField(TField& field, TVariant value)
{
    if (field.Calculated()) {
        if (inCalc_) {
            if (field.cell_ >= 0 && field.cell_ < static_cast<int>(calcValues_.size()))
                calcValues_[static_cast<size_t>(field.cell_)] = std::move(value);
            return;
        }
        DatabaseError("Field '" + field.DisplayName() + "' cannot be modified");
    }
    if (field.Lookup()) DatabaseError("Field '" + field.DisplayName() + "' cannot be modified");
    if (state_ != dsEdit && state_ != dsInsert)
        DatabaseError((Name.empty() ? std::string() : Name + ": ") + "Dataset not in edit or insert mode");
    if (field.ReadOnly()) DatabaseError("Field '" + field.DisplayName() + "' cannot be modified");
    TVariant& slot = buffer_[static_cast<size_t>(field.cell_)];
    TVariant previous = slot;
    slot = std::move(value);
    if (field.OnValidate) {
        try {
            field.OnValidate(field);
        } catch (...) {
            buffer_[static_cast<size_t>(field.cell_)] = previous;
            throw;
        }
    }
    modified_ = true;
    ++bufferSerial_;
    if (field.OnChange) field.OnChange(field);
    Notify(deFieldChange, &field);
}

TVariant TDataSet::FieldOldValue(const TField& field) const
{
    CheckActive();
    if (field.FieldKind() != fkData) return field.Value();
    int rec = peekRecord_ >= 0 ? peekRecord_ : (state_ == dsEdit ? editRecord_ : (state_ == dsInsert ? -1 : CurrentRecord()));
    if (rec < 0) return kNull;
    return OriginalCell(rec, field.cell_);
}

// ---- views ----

void TDataSet::EnsureView() const
{
    if (viewVersion_ == store_->version) return;
    RebuildView();
}

std::vector<TDataSet::SortKey> TDataSet::SortKeys() const
{
    std::vector<SortKey> keys;
    std::vector<SortFieldSpec> specs;
    if (!indexFieldNames_.empty()) {
        specs = ParseIndexFieldNames(indexFieldNames_);
    } else if (!indexName_.empty()) {
        if (const TIndexDef* def = indexDefs_.Find(indexName_)) {
            const auto desc = SplitFieldNames(def->DescFields);
            const auto ci = SplitFieldNames(def->CaseInsFields);
            for (const std::string& n : SplitFieldNames(def->Fields)) {
                SortFieldSpec s;
                s.name = n;
                s.descending = (def->Options & ixDescending) ? (desc.empty() || NameIn(desc, n)) : NameIn(desc, n);
                s.caseInsensitive = (def->Options & ixCaseInsensitive) ? (ci.empty() || NameIn(ci, n)) : NameIn(ci, n);
                specs.push_back(s);
            }
        }
    }
    for (const auto& s : specs) {
        const TField* f = fields_.Find(s.name);
        if (!f) DatabaseError((Name.empty() ? std::string() : Name + ": ") + "Field '" + s.name + "' not found");
        keys.push_back({f->cell_, s.descending, s.caseInsensitive, f});
    }
    return keys;
}

bool TDataSet::RecordLess(int a, int b, const std::vector<SortKey>& keys) const
{
    for (const SortKey& k : keys) {
        int c;
        if (k.field->FieldKind() == fkData) {
            c = TVariant::Compare(store_->Cell(a, k.cell), store_->Cell(b, k.cell), true);
            if (c == 0 && !k.caseInsensitive) c = TVariant::Compare(store_->Cell(a, k.cell), store_->Cell(b, k.cell), false);
        } else {
            const TVariant va = ReadField(*k.field, a), vb = ReadField(*k.field, b);
            c = TVariant::Compare(va, vb, true);
            if (c == 0 && !k.caseInsensitive) c = TVariant::Compare(va, vb, false);
        }
        if (c != 0) return k.descending ? c > 0 : c < 0;
    }
    return false;
}

void TDataSet::SortView(std::vector<int>& view) const
{
    if (SameTextNoCase(indexName_, "CHANGEINDEX") && indexFieldNames_.empty()) {
        std::stable_sort(view.begin(), view.end(), [this](int a, int b) {
            return store_->meta[static_cast<size_t>(a)].seq < store_->meta[static_cast<size_t>(b)].seq;
        });
        return;
    }
    const auto keys = SortKeys();
    if (keys.empty()) return;
    std::stable_sort(view.begin(), view.end(), [&](int a, int b) { return RecordLess(a, b, keys); });
}

bool TDataSet::RecordPassesFilter(int record, bool useFilterText, bool useHandler) const
{
    if (inFilter_) return true;
    const int savedRec = peekRecord_;
    const auto* savedBuf = peekBuffer_;
    peekRecord_ = record;
    peekBuffer_ = nullptr;
    inFilter_ = true;
    bool ok = true;
    try {
        if (useFilterText && filterExpr_) {
            std::vector<TVariant> values;
            for (const auto& id : filterExpr_->Identifiers()) {
                const TField& f = FieldByName(id);
                values.push_back(ReadField(f, record));
            }
            ok = filterExpr_->Matches(values);
        }
        if (ok && useHandler && onFilterRecord_) onFilterRecord_(const_cast<TDataSet&>(*this), ok);
    } catch (...) {
        inFilter_ = false;
        peekRecord_ = savedRec;
        peekBuffer_ = savedBuf;
        throw;
    }
    inFilter_ = false;
    peekRecord_ = savedRec;
    peekBuffer_ = savedBuf;
    return ok;
}

bool TDataSet::RecordAccepted(int record) const
{
    const auto& m = store_->meta[static_cast<size_t>(record)];
    if (!m.alive || m.snapshot || m.status == usDeleted) return false;
    if (SameTextNoCase(indexName_, "CHANGEINDEX") && indexFieldNames_.empty() && m.status == usUnmodified) return false;
    if (filtered_ && !RecordPassesFilter(record, true, true)) return false;
    return true;
}

void TDataSet::RebuildView() const
{
    std::vector<int> v;
    v.reserve(store_->natural.size());
    for (int r : store_->natural)
        if (RecordAccepted(r)) v.push_back(r);
    SortView(v);
    const int oldPos = cur_;
    view_ = std::move(v);
    viewVersion_ = store_->version;
    cur_ = -1;
    if (curRecord_ >= 0) {
        for (size_t i = 0; i < view_.size(); ++i)
            if (view_[i] == curRecord_) { cur_ = static_cast<int>(i); break; }
    }
    if (cur_ < 0 && !view_.empty()) cur_ = std::clamp(oldPos, 0, static_cast<int>(view_.size()) - 1);
    curRecord_ = cur_ >= 0 ? view_[static_cast<size_t>(cur_)] : -1;
}

int TDataSet::ViewPosOf(int record) const
{
    EnsureView();
    for (size_t i = 0; i < view_.size(); ++i)
        if (view_[i] == record) return static_cast<int>(i);
    return -1;
}

void TDataSet::PlaceRecord(int record, bool isNew, bool appending)
{
    // Keeps this cursor's view in step with its own change without sorting everything again.
    const int oldPos = cur_;
    auto it = std::find(view_.begin(), view_.end(), record);
    int pos = -1;
    if (it != view_.end()) {
        pos = static_cast<int>(it - view_.begin());
        view_.erase(it);
    }
    if (RecordAccepted(record)) {
        const auto keys = (SameTextNoCase(indexName_, "CHANGEINDEX") && indexFieldNames_.empty()) ? std::vector<SortKey>() : SortKeys();
        if (SameTextNoCase(indexName_, "CHANGEINDEX") && indexFieldNames_.empty()) {
            pos = static_cast<int>(view_.size());
        } else if (!keys.empty()) {
            auto at = std::upper_bound(view_.begin(), view_.end(), record,
                                       [&](int a, int b) { return RecordLess(a, b, keys); });
            pos = static_cast<int>(at - view_.begin());
        } else if (isNew) {
            if (appending || oldPos < 0) pos = static_cast<int>(view_.size());
            else pos = std::min(oldPos, static_cast<int>(view_.size()));
        }
        if (pos < 0) pos = static_cast<int>(view_.size());
        view_.insert(view_.begin() + pos, record);
        cur_ = pos;
    } else {
        cur_ = view_.empty() ? -1 : std::clamp(pos >= 0 ? pos : oldPos, 0, static_cast<int>(view_.size()) - 1);
    }
    curRecord_ = cur_ >= 0 ? view_[static_cast<size_t>(cur_)] : -1;
    viewVersion_ = store_->version;
}

void TDataSet::RemoveFromView(int record)
{
    auto it = std::find(view_.begin(), view_.end(), record);
    int pos = cur_;
    if (it != view_.end()) {
        pos = static_cast<int>(it - view_.begin());
        view_.erase(it);
    }
    cur_ = view_.empty() ? -1 : std::clamp(pos, 0, static_cast<int>(view_.size()) - 1);
    curRecord_ = cur_ >= 0 ? view_[static_cast<size_t>(cur_)] : -1;
    viewVersion_ = store_->version;
}

void TDataSet::OrderChanged()
{
    if (!Active()) return;
    viewVersion_ = 0;
    EnsureView();
    bof_ = cur_ <= 0;
    eof_ = view_.empty();
    Notify(deDataSetChange, nullptr);
}

void TDataSet::Resync()
{
    if (!Active()) return;
    viewVersion_ = 0;
    EnsureView();
    Notify(deDataSetChange, nullptr);
}

// ---- navigation ----

void TDataSet::DoScroll(const std::function<void()>& move)
{
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    Fire(BeforeScroll);
    move();
    curRecord_ = cur_ >= 0 && cur_ < static_cast<int>(view_.size()) ? view_[static_cast<size_t>(cur_)] : -1;
    Notify(deDataSetScroll, nullptr);
    Fire(AfterScroll);
}

void TDataSet::First()
{
    DoScroll([this] {
        cur_ = view_.empty() ? -1 : 0;
        bof_ = true;
        eof_ = view_.empty();
    });
}

void TDataSet::Last()
{
    DoScroll([this] {
        cur_ = static_cast<int>(view_.size()) - 1;
        eof_ = true;
        bof_ = view_.empty();
    });
}

void TDataSet::Next()
{
    DoScroll([this] {
        if (cur_ + 1 < static_cast<int>(view_.size())) {
            ++cur_;
            bof_ = eof_ = false;
        } else {
            eof_ = true;
        }
    });
}

void TDataSet::Prior()
{
    DoScroll([this] {
        if (cur_ > 0) {
            --cur_;
            bof_ = eof_ = false;
        } else {
            bof_ = true;
        }
    });
}

int TDataSet::MoveBy(int distance)
{
    int moved = 0;
    DoScroll([&] {
        const int n = static_cast<int>(view_.size());
        if (n == 0) { bof_ = eof_ = true; return; }
        int target = cur_ + distance;
        bof_ = eof_ = false;
        if (target >= n) { target = n - 1; eof_ = true; }
        if (target < 0) { target = 0; bof_ = true; }
        moved = target - cur_;
        cur_ = target;
    });
    return moved;
}

bool TDataSet::Eof() const
{
    if (!Active()) return true;
    EnsureView();
    return eof_ || view_.empty();
}

bool TDataSet::Bof() const
{
    if (!Active()) return true;
    EnsureView();
    return bof_ || view_.empty();
}

int TDataSet::RecordCount() const
{
    if (!Active()) return 0;
    EnsureView();
    return static_cast<int>(view_.size());
}

int TDataSet::RecNo() const
{
    if (inCalc_) return calcRecNo_;
    if (!Active() || state_ == dsInsert) return -1;
    EnsureView();
    return cur_ >= 0 ? cur_ + 1 : -1;
}

void TDataSet::SetRecNo(int recNo)
{
    DoScroll([&] {
        const int n = static_cast<int>(view_.size());
        if (n == 0) return;
        cur_ = std::clamp(recNo - 1, 0, n - 1);
        bof_ = cur_ == 0 && recNo <= 1;
        eof_ = false;
    });
}

TBookmark TDataSet::GetBookmark() const
{
    const int rec = CurrentRecord();
    return rec < 0 ? kNoBookmark : rec;
}

void TDataSet::GotoBookmark(TBookmark bookmark)
{
    CheckActive();
    CheckBrowseMode();
    const int pos = bookmark < 0 ? -1 : ViewPosOf(static_cast<int>(bookmark));
    if (pos < 0) DatabaseError("Record not found");
    DoScroll([&] {
        cur_ = pos;
        bof_ = eof_ = false;
    });
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const
{
    return Active() && bookmark >= 0 && ViewPosOf(static_cast<int>(bookmark)) >= 0;
}

int TDataSet::CompareBookmarks(TBookmark a, TBookmark b) const
{
    if (a == b) return 0;
    if (a < 0) return -1;
    if (b < 0) return 1;
    const int pa = ViewPosOf(static_cast<int>(a)), pb = ViewPosOf(static_cast<int>(b));
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

// ---- searching ----

int TDataSet::FindMatching(std::string_view keyFields, const std::vector<TVariant>& keyValues,
                           TLocateOptions options, int start) const
{
    CheckActive();
    EnsureView();
    const auto names = SplitFieldNames(keyFields);
    if (names.size() != keyValues.size())
        DatabaseError("Locate: " + std::to_string(names.size()) + " fields but " + std::to_string(keyValues.size()) + " values");
    std::vector<const TField*> fields;
    std::vector<TVariant> wanted;
    std::vector<bool> usable;
    for (size_t i = 0; i < names.size(); ++i) {
        const TField& f = FieldByName(names[i]);
        fields.push_back(&f);
        TVariant w = keyValues[i];
        bool ok = true;
        if (!w.IsNull() && !(IsStringType(f.DataType()) || IsMemoType(f.DataType()))) {
            try {
                w = f.Coerce(w);
            } catch (const Exception&) {
                ok = false;
            }
        } else if (!w.IsNull()) {
            w = TVariant(w.AsString());
        }
        wanted.push_back(w);
        usable.push_back(ok);
    }
    for (bool u : usable)
        if (!u) return -1;
    const bool ci = (options & loCaseInsensitive) != 0;
    const bool partial = (options & loPartialKey) != 0;
    for (size_t pos = static_cast<size_t>(std::max(start, 0)); pos < view_.size(); ++pos) {
        const int rec = view_[pos];
        bool match = true;
        for (size_t i = 0; i < fields.size() && match; ++i) {
            const TVariant v = ReadField(*fields[i], rec);
            const TVariant& w = wanted[i];
            if (w.IsNull() || v.IsNull()) {
                match = w.IsNull() && v.IsNull();
                continue;
            }
            if (w.Kind() == vkString && v.IsText()) {
                std::string_view a = v.RawText(), b = w.RawText();
                if (partial && a.size() >= b.size()) {
                    if (ci) {
                        const std::string ua = UpperCaseText(a), ub = UpperCaseText(b);
                        match = ua.compare(0, ub.size(), ub) == 0;
                    } else {
                        match = a.substr(0, b.size()) == b;
                    }
                } else if (partial) {
                    match = false;
                } else {
                    match = ci ? SameTextNoCase(a, b) : a == b;
                }
            } else {
                match = TVariant::Compare(v, w, ci) == 0;
            }
        }
        if (match) return static_cast<int>(pos);
    }
    return -1;
}

bool TDataSet::Locate(std::string_view keyFields, const std::vector<TVariant>& keyValues, TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    const int pos = FindMatching(keyFields, keyValues, options);
    if (pos < 0) return false;
    DoScroll([&] {
        cur_ = pos;
        bof_ = eof_ = false;
    });
    return true;
}

std::vector<TVariant> TDataSet::LookupValues(std::string_view keyFields, const std::vector<TVariant>& keyValues,
                                             std::string_view resultFields) const
{
    const auto names = SplitFieldNames(resultFields);
    const int pos = FindMatching(keyFields, keyValues, 0);
    std::vector<TVariant> out;
    for (const auto& n : names) {
        const TField& f = FieldByName(n);
        out.push_back(pos < 0 ? TVariant() : ReadField(f, view_[static_cast<size_t>(pos)]));
    }
    return out;
}

TVariant TDataSet::Lookup(std::string_view keyFields, const std::vector<TVariant>& keyValues,
                          std::string_view resultField) const
{
    auto v = LookupValues(keyFields, keyValues, resultField);
    return v.empty() ? TVariant() : v.front();
}

bool TDataSet::FindBy(int start, int step)
{
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    if (filterText_.empty() && !onFilterRecord_) {
        // Without a filter every row qualifies.
        const int n = static_cast<int>(view_.size());
        if (start < 0 || start >= n) return false;
        DoScroll([&] { cur_ = start; bof_ = eof_ = false; });
        return true;
    }
    if (!filterExpr_ && !filterText_.empty()) filterExpr_ = std::make_unique<TFilterExpression>(filterText_, filterOptions_);
    for (int pos = start; pos >= 0 && pos < static_cast<int>(view_.size()); pos += step) {
        if (RecordPassesFilter(view_[static_cast<size_t>(pos)], true, true)) {
            DoScroll([&] { cur_ = pos; bof_ = eof_ = false; });
            return true;
        }
    }
    return false;
}

bool TDataSet::FindFirst() { return FindBy(0, 1); }
bool TDataSet::FindLast()
{
    CheckActive();
    EnsureView();
    return FindBy(static_cast<int>(view_.size()) - 1, -1);
}
bool TDataSet::FindNext()
{
    CheckActive();
    EnsureView();
    return FindBy(cur_ + 1, 1);
}
bool TDataSet::FindPrior()
{
    CheckActive();
    EnsureView();
    return FindBy(cur_ - 1, -1);
}

// ---- editing ----

bool TDataSet::CanModify() const { return !readOnly_; }

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        UpdateRecord();
        if (modified_) Post();
        else Cancel();
    }
}

std::vector<TVariant> TDataSet::DefaultValues() const
{
    std::vector<TVariant> values(static_cast<size_t>(store_->cols));
    for (const auto& f : fields_.fields_) {
        if (f->FieldKind() != fkData || f->DefaultExpression().empty() || f->cell_ < 0) continue;
        // A constant ("0", "'text'", "True"); a default this layer cannot evaluate (a function of
        // the database) leaves the field empty for the database to fill.
        TVariant v;
        try {
            v = f->Coerce(TFilterExpression::EvaluateConstant(f->DefaultExpression()));
        } catch (const Exception&) {
            try {
                v = f->Coerce(TVariant(f->DefaultExpression()));
            } catch (const Exception&) {
                v = TVariant();
            }
        }
        values[static_cast<size_t>(f->cell_)] = v;
    }
    return values;
}

void TDataSet::InitEditBuffer(bool inserting)
{
    if (inserting) {
        buffer_ = DefaultValues();
        editRecord_ = -1;
    } else {
        editRecord_ = CurrentRecord();
        buffer_.assign(static_cast<size_t>(store_->cols), TVariant());
        for (int c = 0; c < store_->cols; ++c) buffer_[static_cast<size_t>(c)] = store_->Cell(editRecord_, c);
    }
    ++bufferSerial_;
}

void TDataSet::Append()
{
    CheckActive();
    CheckBrowseMode();
    if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    InitEditBuffer(true);
    appending_ = true;
    insertBefore_ = -1;
    SetState(dsInsert);
    modified_ = false;
    try {
        Fire(OnNewRecord);
    } catch (...) {
        buffer_.clear();
        SetState(dsBrowse);
        throw;
    }
    modified_ = false;
    Notify(deDataSetChange, nullptr);
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void TDataSet::Insert()
{
    CheckActive();
    CheckBrowseMode();
    if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    InitEditBuffer(true);
    appending_ = false;
    insertBefore_ = CurrentRecord();
    SetState(dsInsert);
    modified_ = false;
    try {
        Fire(OnNewRecord);
    } catch (...) {
        buffer_.clear();
        SetState(dsBrowse);
        throw;
    }
    modified_ = false;
    Notify(deDataSetChange, nullptr);
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void TDataSet::Edit()
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    if (IsEmpty()) {
        Insert();
        return;
    }
    if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
    Fire(BeforeEdit);
    RunWithErrorHandler(OnEditError, [] {});
    InitEditBuffer(false);
    modified_ = false;
    SetState(dsEdit);
    Fire(AfterEdit);
}

void TDataSet::CheckRequiredFields()
{
    for (const auto& f : fields_.fields_) {
        if (f->FieldKind() != fkData || !f->Required() || f->ReadOnly() || f->AutoGenerateValue() == arAutoInc) continue;
        if (buffer_[static_cast<size_t>(f->cell_)].IsNull())
            DatabaseError("Field '" + f->DisplayName() + "' must have a value");
    }
}

void TDataSet::RunWithErrorHandler(const TDataSetErrorEvent& handler, const std::function<void()>& op)
{
    for (;;) {
        try {
            op();
            return;
        } catch (const EAbort&) {
            throw;
        } catch (EDatabaseError& e) {
            if (!handler) throw;
            TDataAction action = daFail;
            handler(*this, e, action);
            if (action == daRetry) continue;
            if (action == daAbort) AbortSilently();
            throw;
        }
    }
}

void TDataSet::WriteBuffer(int record)
{
    for (int c = 0; c < store_->cols; ++c) store_->Cell(record, c) = buffer_[static_cast<size_t>(c)];
}

void TDataSet::Post()
{
    CheckActive();
    if (state_ != dsEdit && state_ != dsInsert) return;
    UpdateRecord();
    Fire(BeforePost);
    if (state_ != dsEdit && state_ != dsInsert) return;   // the handler cancelled
    RunWithErrorHandler(OnPostError, [this] {
        CheckRequiredFields();
        const bool inserting = state_ == dsInsert;
        EnsureView();
        InternalApplyPost(inserting ? -1 : editRecord_, inserting, buffer_);
        const bool log = KeepsChangeLog();
        int rec;
        if (inserting) {
            rec = store_->New();
            auto& nat = store_->natural;
            if (appending_ || insertBefore_ < 0) {
                nat.push_back(rec);
            } else {
                auto it = std::find(nat.begin(), nat.end(), insertBefore_);
                nat.insert(it, rec);
            }
            WriteBuffer(rec);
            if (log) {
                auto& m = store_->meta[static_cast<size_t>(rec)];
                m.status = usInserted;
                m.seq = store_->nextSeq++;
                ++store_->changeCount;
            }
        } else {
            rec = editRecord_;
            auto& m = store_->meta[static_cast<size_t>(rec)];
            if (log && m.status == usUnmodified) {
                const int snap = store_->Snapshot(rec);
                auto& mm = store_->meta[static_cast<size_t>(rec)];   // New() may have moved meta
                mm.orig = snap;
                mm.status = usModified;
                mm.seq = store_->nextSeq++;
                ++store_->changeCount;
            }
            WriteBuffer(rec);
        }
        store_->modified = true;
        DataChanged();
        PlaceRecord(rec, inserting, appending_);
    });
    buffer_.clear();
    editRecord_ = -1;
    modified_ = false;
    bof_ = eof_ = false;
    SetState(dsBrowse);
    Notify(deDataSetChange, nullptr);
    Fire(AfterPost);
}

void TDataSet::Cancel()
{
    CheckActive();
    if (state_ != dsEdit && state_ != dsInsert) return;
    Fire(BeforeCancel);
    buffer_.clear();
    editRecord_ = -1;
    modified_ = false;
    ++bufferSerial_;
    SetState(dsBrowse);
    Notify(deDataSetChange, nullptr);
    Fire(AfterCancel);
}

void TDataSet::Delete()
{
    CheckActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty()) DatabaseError((Name.empty() ? std::string() : Name + ": ") + "Cannot perform this operation on an empty dataset");
    if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
    Notify(deCheckBrowseMode, nullptr);
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    if (state_ == dsEdit) {
        buffer_.clear();
        editRecord_ = -1;
        modified_ = false;
        state_ = dsBrowse;
    }
    RunWithErrorHandler(OnDeleteError, [this] {
        const int rec = CurrentRecord();
        if (rec < 0) DatabaseError("Cannot perform this operation on an empty dataset");
        InternalApplyDelete(rec);
        auto& m = store_->meta[static_cast<size_t>(rec)];
        if (!KeepsChangeLog() || m.status == usInserted) {
            if (m.status != usUnmodified) --store_->changeCount;
            store_->EraseNatural(rec);
            store_->Kill(rec);
        } else {
            if (m.status == usUnmodified) {
                ++store_->changeCount;
                m.seq = store_->nextSeq++;
            }
            m.status = usDeleted;
        }
        store_->modified = true;
        DataChanged();
        RemoveFromView(rec);
    });
    bof_ = eof_ = false;
    SetState(dsBrowse);
    Notify(deDataSetChange, nullptr);
    Fire(AfterDelete);
    Fire(AfterScroll);
}

void TDataSet::SetFields(const std::vector<TVariant>& values)
{
    if (state_ != dsEdit && state_ != dsInsert) DatabaseError("Dataset not in edit or insert mode");
    // Values go to the data fields in order; computed fields take none.
    size_t i = 0;
    for (const auto& f : fields_.fields_) {
        if (i >= values.size()) break;
        if (f->FieldKind() != fkData) continue;
        f->SetValue(values[i++]);
    }
}

void TDataSet::AppendRecord(const std::vector<TVariant>& values)
{
    Append();
    try {
        SetFields(values);
        Post();
    } catch (...) {
        if (state_ == dsInsert) Cancel();
        throw;
    }
}

void TDataSet::InsertRecord(const std::vector<TVariant>& values)
{
    Insert();
    try {
        SetFields(values);
        Post();
    } catch (...) {
        if (state_ == dsInsert) Cancel();
        throw;
    }
}

void TDataSet::InternalRefresh() {}

void TDataSet::InternalApplyPost(int, bool, std::vector<TVariant>&) {}

void TDataSet::InternalApplyDelete(int) {}

void TDataSet::Refresh()
{
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeRefresh);
    // The row under the cursor is found again by its key where the rows have one.
    std::vector<const TField*> keys;
    std::vector<TVariant> keyValues;
    if (const int rec = CurrentRecord(); rec >= 0) {
        for (const auto& f : fields_.fields_)
            if (f->FieldKind() == fkData && (f->ProviderFlags() & pfInKey)) {
                keys.push_back(f.get());
                keyValues.push_back(store_->Cell(rec, f->cell_));
            }
    }
    InternalRefresh();
    viewVersion_ = 0;
    EnsureView();
    if (!keys.empty()) {
        for (size_t pos = 0; pos < view_.size(); ++pos) {
            bool same = true;
            for (size_t k = 0; k < keys.size() && same; ++k)
                same = store_->Cell(view_[pos], keys[k]->cell_).SameValue(keyValues[k]);
            if (same) {
                cur_ = static_cast<int>(pos);
                curRecord_ = view_[pos];
                break;
            }
        }
    }
    eof_ = view_.empty();
    bof_ = cur_ <= 0;
    Notify(deDataSetChange, nullptr);
    Fire(AfterRefresh);
}

void TDataSet::ClearRows()
{
    CheckActive();
    CheckBrowseMode();
    DisableControls();
    try {
        First();
        while (!IsEmpty()) Delete();
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

// ---- order and filter ----

void TDataSet::SetIndexFieldNames(const std::string& names)
{
    if (Active()) CheckBrowseMode();
    indexFieldNames_ = names;
    if (!names.empty()) indexName_.clear();
    if (Active()) {
        SortKeys();   // raises for an unknown field
        OrderChanged();
    }
}

void TDataSet::SetIndexName(const std::string& name)
{
    if (!name.empty() && !SameTextNoCase(name, "DEFAULT_ORDER") && !SameTextNoCase(name, "CHANGEINDEX") &&
        indexDefs_.IndexOf(name) < 0)
        DatabaseError("Index '" + name + "' not found");
    if (Active()) CheckBrowseMode();
    indexName_ = SameTextNoCase(name, "DEFAULT_ORDER") ? std::string() : name;
    if (!name.empty()) indexFieldNames_.clear();
    OrderChanged();
}

void TDataSet::AddIndex(const std::string& name, const std::string& fields, TIndexOptions options,
                        const std::string& descFields, const std::string& caseInsFields)
{
    TIndexDef& d = indexDefs_.Add(name, fields, options);
    d.DescFields = descFields;
    d.CaseInsFields = caseInsFields;
}

void TDataSet::DeleteIndex(const std::string& name)
{
    const int i = indexDefs_.IndexOf(name);
    if (i < 0) DatabaseError("Index '" + name + "' not found");
    indexDefs_.Delete(i);
    if (SameTextNoCase(indexName_, name)) {
        indexName_.clear();
        OrderChanged();
    }
}

int TDataSet::IndexFieldCount() const
{
    if (!indexFieldNames_.empty()) return static_cast<int>(ParseIndexFieldNames(indexFieldNames_).size());
    if (const TIndexDef* d = indexDefs_.Find(indexName_)) return static_cast<int>(SplitFieldNames(d->Fields).size());
    return 0;
}

TField* TDataSet::IndexFields(int i) const
{
    std::vector<std::string> names;
    if (!indexFieldNames_.empty()) {
        for (const auto& s : ParseIndexFieldNames(indexFieldNames_)) names.push_back(s.name);
    } else if (const TIndexDef* d = indexDefs_.Find(indexName_)) {
        names = SplitFieldNames(d->Fields);
    }
    if (i < 0 || i >= static_cast<int>(names.size())) return nullptr;
    return FindField(names[static_cast<size_t>(i)]);
}

void TDataSet::SetFilter(const std::string& text)
{
    std::unique_ptr<TFilterExpression> expr;
    if (!text.empty()) {
        expr = std::make_unique<TFilterExpression>(text, filterOptions_);
        if (Active())
            for (const auto& id : expr->Identifiers()) FieldByName(id);
    }
    if (Active()) CheckBrowseMode();
    filterText_ = text;
    filterExpr_ = std::move(expr);
    if (filtered_) OrderChanged();
}

void TDataSet::SetFiltered(bool on)
{
    if (filtered_ == on) return;
    if (Active()) CheckBrowseMode();
    filtered_ = on;
    OrderChanged();
}

void TDataSet::SetFilterOptions(TFilterOptions options)
{
    filterOptions_ = options;
    if (!filterText_.empty()) filterExpr_ = std::make_unique<TFilterExpression>(filterText_, filterOptions_);
    if (filtered_) OrderChanged();
}

void TDataSet::SetOnFilterRecord(TFilterRecordEvent handler)
{
    onFilterRecord_ = std::move(handler);
    if (filtered_) OrderChanged();
}

// ---- change log ----

bool TDataSet::LogChanges() const { return store_->logChanges; }

void TDataSet::SetLogChanges(bool on) { store_->logChanges = on; }

int TDataSet::ChangeCount() const { return store_->changeCount; }

TUpdateStatus TDataSet::UpdateStatus() const
{
    if (state_ == dsInsert) return usInserted;
    const int rec = state_ == dsEdit ? editRecord_ : CurrentRecord();
    return rec < 0 ? usUnmodified : store_->meta[static_cast<size_t>(rec)].status;
}

void TDataSet::MergeChangeLog()
{
    CheckActive();
    CheckBrowseMode();
    for (int r : std::vector<int>(store_->natural)) {
        auto& m = store_->meta[static_cast<size_t>(r)];
        if (m.status == usDeleted) {
            store_->EraseNatural(r);
            store_->Kill(r);
        } else if (m.orig >= 0) {
            store_->Kill(m.orig);
            m.orig = -1;
        }
        store_->meta[static_cast<size_t>(r)].status = usUnmodified;
    }
    store_->changeCount = 0;
    DataChanged();
    viewVersion_ = 0;
    EnsureView();
    Notify(deDataSetChange, nullptr);
}

void TDataSet::CancelUpdates()
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) Cancel();
    for (int r : ChangedRecords()) RevertStoreRecord(r);
    viewVersion_ = 0;
    EnsureView();
    Notify(deDataSetChange, nullptr);
}

void TDataSet::RevertRecord()
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) Cancel();
    const int rec = CurrentRecord();
    if (rec >= 0) RevertStoreRecord(rec);
    viewVersion_ = 0;
    EnsureView();
    Notify(deDataSetChange, nullptr);
}

bool TDataSet::UndoLastChange(bool followChange)
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) Cancel();
    const auto changed = ChangedRecords();
    if (changed.empty()) return false;
    const int rec = changed.back();
    const bool wasInsert = RecordStatus(rec) == usInserted;
    RevertStoreRecord(rec);
    viewVersion_ = 0;
    if (followChange && !wasInsert) curRecord_ = rec;
    EnsureView();
    Notify(deDataSetChange, nullptr);
    return true;
}

// ---- controls ----

void TDataSet::DisableControls() { ++disableCount_; }

void TDataSet::EnableControls()
{
    if (disableCount_ == 0) return;
    if (--disableCount_ == 0 && changedWhileDisabled_) {
        changedWhileDisabled_ = false;
        Notify(deDataSetChange, nullptr);
    }
}

void TDataSet::AddObserver(TDataSetObserver* observer)
{
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void TDataSet::RemoveObserver(TDataSetObserver* observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void TDataSet::Notify(TDataEvent event, const TField* field)
{
    if (observers_.empty()) return;
    if (disableCount_ > 0) {
        if (event != deCheckBrowseMode) changedWhileDisabled_ = true;
        if (event != deCheckBrowseMode && event != deActiveChange) return;
    }
    const auto copy = observers_;
    for (TDataSetObserver* o : copy) o->DataSetEvent(*this, event, field);
}

// ---- rows for models ----

int TDataSet::ViewRowCount() const
{
    if (!Active()) return 0;
    EnsureView();
    return static_cast<int>(view_.size()) + (state_ == dsInsert ? 1 : 0);
}

int TDataSet::EditingRow() const
{
    if (state_ == dsEdit) return cur_;
    if (state_ != dsInsert) return -1;
    if (appending_ || insertBefore_ < 0) return static_cast<int>(view_.size());
    const int pos = ViewPosOf(insertBefore_);
    return pos < 0 ? static_cast<int>(view_.size()) : pos;
}

TVariant TDataSet::ViewValue(int row, const TField& field) const
{
    if (!Active()) return TVariant();
    EnsureView();
    const int editRow = EditingRow();
    if (row == editRow) {
        const auto* saved = peekBuffer_;
        peekBuffer_ = &buffer_;
        TVariant v;
        try {
            v = field.FieldKind() == fkData ? buffer_[static_cast<size_t>(field.cell_)]
                                            : (field.Lookup() ? LookupFieldValue(field, -3) : CalcValue(field, -3));
        } catch (...) {
            peekBuffer_ = saved;
            throw;
        }
        peekBuffer_ = saved;
        return v;
    }
    int index = row;
    if (state_ == dsInsert && editRow >= 0 && row > editRow) --index;
    if (index < 0 || index >= static_cast<int>(view_.size())) return TVariant();
    return ReadField(field, view_[static_cast<size_t>(index)]);
}

std::string TDataSet::ViewText(int row, const TField& field, bool display) const
{
    if (!Active()) return std::string();
    EnsureView();
    const int editRow = EditingRow();
    const std::vector<TVariant>* buf = nullptr;
    int rec = -1;
    if (row == editRow) {
        buf = &buffer_;
    } else {
        int index = row;
        if (state_ == dsInsert && editRow >= 0 && row > editRow) --index;
        if (index < 0 || index >= static_cast<int>(view_.size())) return std::string();
        rec = view_[static_cast<size_t>(index)];
    }
    const int savedRec = peekRecord_;
    const auto* savedBuf = peekBuffer_;
    peekRecord_ = rec;
    peekBuffer_ = buf;
    std::string text;
    try {
        text = display ? field.DisplayText() : field.Text();
    } catch (...) {
        peekRecord_ = savedRec;
        peekBuffer_ = savedBuf;
        throw;
    }
    peekRecord_ = savedRec;
    peekBuffer_ = savedBuf;
    return text;
}

TBookmark TDataSet::ViewBookmark(int row) const
{
    if (!Active()) return kNoBookmark;
    EnsureView();
    if (state_ == dsInsert) {
        const int inserting = EditingRow();
        if (row == inserting) return kNoBookmark;
        if (inserting >= 0 && row > inserting) --row;
    }
    return row >= 0 && row < static_cast<int>(view_.size()) ? view_[static_cast<size_t>(row)] : kNoBookmark;
}

void TDataSet::GotoViewRow(int row)
{
    CheckActive();
    if (row == EditingRow()) return;
    CheckBrowseMode();
    SetRecNo(row + 1);
}
