/*
 * Drives one board's form and its generation from a BoardSpec table of record offsets, connectors,
 * flags and choice fields. A FormView holds the working state: its own record, the list each
 * connector shows, lock flags, kept choices, pictures and shape visibility. The stored
 * SettingsRecord is kept apart from it. Show copies a stored record into the view and clamps it to
 * what the controls can show, and Store copies the view back. Box clicks, card choices and item
 * choices each end by redrawing outlines and re-following the gated lists. On the generate side,
 * Validate, AttachPlan and AfterGenerate read a finished record to produce error text, the attach
 * steps and the boxes shown afterwards.
 */
#include "PartLogic.h"

#include "HeaderCoupling.h"
#include "NameRules.h"
#include "model/DaughterBitmaps.h"
#include "model/DaughterCatalogue.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <algorithm>

namespace kit {

// BuildDaughterList fills ids and returns how many it wrote; appended cards then go after those
// only while ids has room. For example, if it wrote 5 ids and the spec appends 2, count is 7.
// Cards past the array's capacity are dropped.
int32_t CardList(const CardListSpec& list, DaughterIdList& ids) {
    int32_t count = BuildDaughterList(list.connectorType, list.transceivers, list.voltage, ids);
    for (uint8_t card : list.appended)
        if (count < static_cast<int32_t>(ids.size()))
            ids[static_cast<std::size_t>(count++)] = card;
    return count;
}

// cards_ gets one vector per entry of spec_.lists, in the same order, so a list number used by
// Cards() is an index into spec_.lists.
PartLogic::PartLogic(const BoardSpec& spec) : spec_(spec) {
    for (const CardListSpec& list : spec_.lists) {
        DaughterIdList ids{};
        const int32_t count = CardList(list, ids);
        cards_.emplace_back(ids.begin(), ids.begin() + count);
    }
}

// The head is the board id byte and the record size as a 4-byte integer, each at its spec offset.
void PartLogic::SetHead(SettingsRecord& r) const {
    r.SetU8(spec_.head.boardId, spec_.id);
    r.SetI32(spec_.head.size, static_cast<int32_t>(spec_.recordSize));
}

// The spec decides how much of the head a save rewrites; Keep leaves whatever target already
// holds.
void PartLogic::SetSavedHead(SettingsRecord& r) const {
    switch (spec_.headOnSave) {
    case HeadOnSave::IdAndSize:
        SetHead(r);
        break;
    case HeadOnSave::SizeOnly:
        r.SetI32(spec_.head.size, static_cast<int32_t>(spec_.recordSize));
        break;
    case HeadOnSave::Keep:
        break;
    }
}

void PartLogic::SetDefaultConfig(SettingsRecord& r) const {
    // Clear runs first so fields not set below are left as Clear leaves them. SetBoardDefaults
    // runs last so board-specific defaults win over the flag defaults.
    r.Clear();
    SetHead(r);
    r.SetText(spec_.head.projectName, spec_.defaultName);
    for (const FlagBinding& f : spec_.flags)
        r.SetU8(f.offset, f.defaultValue);
    SetBoardDefaults(r);
}

std::string PartLogic::ProjectName(const SettingsRecord& r) const {
    return r.Text(spec_.head.projectName);
}

// Reads a single byte at idOffset whatever the connector's idBytes; StoredCard is the width-aware
// read. The connector index is not range-checked.
uint8_t PartLogic::CardId(const SettingsRecord& r, int connector) const {
    return r.U8(spec_.connectors[static_cast<std::size_t>(connector)].idOffset);
}

std::string PartLogic::Prefix(const SettingsRecord& r, int connector) const {
    return r.Text(spec_.connectors[static_cast<std::size_t>(connector)].prefixOffset);
}

namespace {

// Each choice is read from `from` at its width and written to `to`: a value in [0, count) stands,
// anything else becomes the fallback. With count 3, a stored 5 becomes the fallback. from and to
// may be the same record.
void BringIntoRange(std::span<const ChoiceField> choices, const SettingsRecord& from, SettingsRecord& to) {
    for (const ChoiceField& f : choices) {
        const int32_t value = f.width == 1 ? from.U8(f.offset) : from.I32(f.offset);
        const int32_t shown = value >= 0 && value < f.count ? value : f.fallback;
        if (f.width == 1)
            to.SetU8(f.offset, static_cast<uint8_t>(shown));
        else
            to.SetI32(f.offset, shown);
    }
}

// The clock chips' lists show r's choices while their chip's box is ticked, else their first item.
void ShowChipLists(std::span<const ChipLists> chips, const SettingsRecord& r, SettingsRecord& shown) {
    for (const ChipLists& chip : chips) {
        // The box state comes from the form's own record and the list values from r, so ticking a
        // box brings back r's values.
        const bool used = shown.U8(chip.box) != 0;
        for (std::size_t i = chip.first; i < chip.first + chip.count; ++i)
            shown.SetU8(i, used ? r.U8(i) : 0);
    }
}

} // namespace

// ---- What the form shows ----

FormView PartLogic::NewView() const {
    // Every connector starts on its binding's list with nothing locked or kept. SetUpView then
    // applies the list switch and the gated lists' first values.
    FormView view;
    view.record = NewRecord();
    for (const ConnectorBinding& c : spec_.connectors)
        view.lists.push_back(c.list);
    view.locked.assign(spec_.connectors.size(), 0);
    view.keptCards.assign(spec_.connectors.size(), 0);
    SetUpView(view);
    return view;
}

void PartLogic::Start(FormView& view, SettingsRecord& stored, const SettingsRecord* start) const {
    // A stored record of the wrong size is replaced with a fresh one before use.
    if (stored.size() != spec_.recordSize)
        stored = NewRecord();
    // A start record is taken only when its size matches; otherwise the defaults are used. A taken
    // record is clamped before it is shown.
    if (start != nullptr && start->size() == spec_.recordSize) {
        stored = *start;
        ReadyToShow(stored);
    } else {
        SetDefaultConfig(stored);
    }
    // PrepareStart sees the final stored record before anything is shown, and AfterLoad runs once
    // the controls show it.
    PrepareStart(stored);
    Show(view, stored);
    AfterLoad(view, stored);
}

void PartLogic::Load(FormView& view, SettingsRecord& stored) const {
    // ReadyToShow changes stored in place, so the clamped values also become the stored ones.
    ReadyToShow(stored);
    Show(view, stored);
    AfterLoad(view, stored);
}

void PartLogic::Defaults(FormView& view, SettingsRecord& stored) const {
    // Unlike Start and Load, no AfterLoad hook runs after defaults.
    SetDefaultConfig(stored);
    Show(view, stored);
}

void PartLogic::SelectAll(FormView& view, SettingsRecord& stored) const {
    // Boards without a selectAll function ignore the command.
    if (spec_.selectAll == nullptr)
        return;
    spec_.selectAll(stored);
    Show(view, stored);
}

void PartLogic::Show(FormView& view, const SettingsRecord& r) const {
    const std::size_t name = spec_.head.projectName;
    view.record.SetText(name, platform::ReencodeUtf8(r.Text(name)));
    for (std::size_t i = 0; i < spec_.flags.size(); ++i) {
        const FlagBinding& f = spec_.flags[i];
        const bool ticked = r.U8(f.offset) != 0;
        // The comparison is with the view's previous box state, so the box handlers below run only
        // for boxes whose state actually changes.
        const bool changed = (view.record.U8(f.offset) != 0) != ticked;
        view.record.SetU8(f.offset, ticked ? 1 : 0);
        // Boards whose box handlers also run when a record sets a box ask for it here.
        if (changed && spec_.boxClickOnLoad) {
            DrawAndFollowLists(view);
            BoxClicked(view, r, static_cast<int>(i));
        }
    }
    // ShowChoices comes before the connector loop because a list switch resets that connector's
    // card to the first item of the new list; the loop then puts the stored card back where the
    // list offers it.
    ShowChoices(r, view);
    ShowRecordRows(view);
    for (int k = 0; k < static_cast<int>(spec_.connectors.size()); ++k) {
        const ConnectorBinding& c = spec_.connectors[static_cast<std::size_t>(k)];
        if (c.combo == nullptr || !ShowsStoredCard(k, r, view))
            continue;
        const int32_t stored = StoredCard(r, k);
        // A stored card the current list does not offer leaves the view's card as it was.
        if (Offers(view.lists[static_cast<std::size_t>(k)], stored))
            StoreCard(view.record, k, static_cast<uint8_t>(stored));
        else if (spec_.prefixOnShow == PrefixOnShow::OnlyWhenFound)
            continue; // the prefix edit keeps its text too
        // The prefix follows the view's card as it now stands: card 0 ("None") empties it, and any
        // other card takes r's prefix.
        view.record.SetText(c.prefixOffset, StoredCard(view.record, k) != 0
                                                ? platform::ReencodeUtf8(r.Text(c.prefixOffset))
                                                : std::string());
    }
    // A record shown is coupled from the first header as the user's choice there would
    // couple it; some boards leave which header is locked as it was.
    if (spec_.gpioPair != nullptr)
        Couple(view, spec_.gpioPair->header0, spec_.gpioPair->lockOnShow);
    // Pictures first, then outlines, rows and gated lists, so all of them see the final cards and
    // boxes.
    DrawPictures(view);
    DrawAndFollowLists(view);
}

void PartLogic::Store(const FormView& view, SettingsRecord& target) const {
    // Flags are saved as 0 or 1 whatever byte the view holds. Only connectors with a combo store a
    // card and prefix, and the choices come last.
    SetSavedHead(target);
    target.SetText(spec_.head.projectName, view.record.Text(spec_.head.projectName));
    for (const FlagBinding& f : spec_.flags)
        target.SetU8(f.offset, view.record.U8(f.offset) != 0 ? 1 : 0);
    for (int k = 0; k < static_cast<int>(spec_.connectors.size()); ++k) {
        const ConnectorBinding& c = spec_.connectors[static_cast<std::size_t>(k)];
        if (c.combo == nullptr)
            continue;
        StoreCard(target, k, static_cast<uint8_t>(StoredCard(view.record, k)));
        target.SetText(c.prefixOffset, view.record.Text(c.prefixOffset));
    }
    for (const TextBinding& t : spec_.texts)
        target.SetText(t.offset, view.record.Text(t.offset));
    StoreChoices(view, target);
}

void PartLogic::ClickBox(FormView& view, const SettingsRecord& stored, int flag, bool ticked) const {
    // The order is: set the box, redraw and follow the gated lists, reset the chip lists from
    // stored, then the board's own handler, which sees all of this.
    view.record.SetU8(spec_.flags[static_cast<std::size_t>(flag)].offset, ticked ? 1 : 0);
    DrawAndFollowLists(view);
    // Every click shows the clock chips' lists of the settings record again.
    ShowChipLists(spec_.chipLists, stored, view.record);
    BoxClicked(view, stored, flag);
}

void PartLogic::ChooseCard(FormView& view, int connector, int index) const {
    // An index outside the list stores card 0 (see CardAt). A header of the GPIO pair then couples
    // the other header and updates its lock.
    StoreCard(view.record, connector, CardAt(view, connector, index));
    const GpioPair* pair = spec_.gpioPair;
    if (pair != nullptr && (connector == pair->header0 || connector == pair->header1))
        Couple(view, connector, true);
    CardChanged(view, connector);
    DrawPictures(view);
    DrawAndFollowLists(view);
}

void PartLogic::ChooseItem(FormView& view, SettingsRecord& stored, std::size_t offset, int index) const {
    // SetChoice writes at the width the spec gives the offset; ItemChosen then handles reshow,
    // list switch and gated-list memory.
    SetChoice(view, offset, index);
    ItemChosen(view, stored, offset);
}

// A linear search of spec_.choices; an offset that is not listed counts as a 1-byte field.
uint8_t PartLogic::ChoiceWidth(std::size_t offset) const {
    for (const ChoiceField& f : spec_.choices)
        if (f.offset == offset)
            return f.width;
    return 1;
}

int32_t PartLogic::Choice(const FormView& view, std::size_t offset) const {
    return ChoiceIn(view.record, offset);
}

int32_t PartLogic::ChoiceIn(const SettingsRecord& r, std::size_t offset) const {
    return ChoiceWidth(offset) == 1 ? r.U8(offset) : r.I32(offset);
}

void PartLogic::SetChoice(FormView& view, std::size_t offset, int index) const {
    if (ChoiceWidth(offset) == 1)
        view.record.SetU8(offset, static_cast<uint8_t>(index));
    else
        view.record.SetI32(offset, index);
}

// The chip lists are checked first: an offset inside a chip's range is enabled by that chip's box.
// A gated list is enabled while Serves holds, and anything else is always enabled.
bool PartLogic::ChoiceEnabled(const FormView& view, std::size_t offset) const {
    for (const ChipLists& chip : spec_.chipLists)
        if (offset >= chip.first && offset < chip.first + chip.count)
            return view.record.U8(chip.box) != 0;
    for (const GatedList& g : GatedLists())
        if (g.choice == offset)
            return Serves(view.record, offset);
    return true;
}

std::span<const uint8_t> PartLogic::Cards(int list) const {
    // An unknown list number yields an empty span, so CardAt gives 0 and IndexIn gives -1.
    if (list < 0 || static_cast<std::size_t>(list) >= cards_.size())
        return {};
    return cards_[static_cast<std::size_t>(list)];
}

int PartLogic::IndexIn(int list, int32_t card) const {
    const std::span<const uint8_t> cards = Cards(list);
    // The lists hold bytes, so an id outside 0 to 255 (a 4-byte field holding 300, say) can never
    // be found.
    if (card < 0 || card > 0xFF)
        return -1;
    const auto at = std::find(cards.begin(), cards.end(), static_cast<uint8_t>(card));
    return at == cards.end() ? -1 : static_cast<int>(at - cards.begin());
}

bool PartLogic::Offers(int list, int32_t card) const {
    return IndexIn(list, card) >= 0;
}

// The combo position of the view's card, or -1 when the current list does not offer it.
int PartLogic::CardIndex(const FormView& view, int connector) const {
    return IndexIn(view.lists[static_cast<std::size_t>(connector)], StoredCard(view.record, connector));
}

uint8_t PartLogic::CardAt(const FormView& view, int connector, int index) const {
    const std::span<const uint8_t> cards = Cards(view.lists[static_cast<std::size_t>(connector)]);
    return index >= 0 && static_cast<std::size_t>(index) < cards.size()
               ? cards[static_cast<std::size_t>(index)]
               : 0;
}

bool PartLogic::CardEnabled(const FormView& view, int connector) const {
    // A locked header has both its card and its prefix disabled; these two checks share the same
    // rule.
    return view.locked[static_cast<std::size_t>(connector)] == 0;
}

bool PartLogic::PrefixEnabled(const FormView& view, int connector) const {
    return view.locked[static_cast<std::size_t>(connector)] == 0;
}

void PartLogic::ShowChoices(const SettingsRecord& r, FormView& view) const {
    // Out-of-range choices are clamped into the view before the list switch reads its choice, so
    // listOf only sees values from 0 to count-1 or the fallback.
    BringIntoRange(spec_.choices, r, view.record);
    if (const ListSwitch* s = spec_.listSwitch)
        SetList(view, s->connector, s->listOf(Choice(view, s->choice)));
    ShowChipLists(spec_.chipLists, r, view.record);
    // Each gated list's kept value starts as the value just shown, and FollowGatedLists restores
    // it while the list is served.
    for (const GatedList& g : GatedLists())
        view.keptChoices[g.choice] = Choice(view, g.choice);
}

void PartLogic::SetUpView(FormView& view) const {
    // The switch choice starts at its fallback, and the connector gets the list that fallback
    // selects.
    if (const ListSwitch* s = spec_.listSwitch) {
        for (const ChoiceField& f : spec_.choices)
            if (f.offset == s->choice)
                SetChoice(view, s->choice, f.fallback);
        SetList(view, s->connector, s->listOf(Choice(view, s->choice)));
    }
    for (const GatedList& g : GatedLists())
        view.keptChoices[g.choice] = g.first;
}

void PartLogic::ItemChosen(FormView& view, SettingsRecord& stored, std::size_t offset) const {
    // A variant stores what the controls show, and every control shows the settings record again.
    if (spec_.reshowChoice == offset) {
        Store(view, stored);
        Show(view, stored);
        return;
    }
    // The card picture keeps the previous card until the next card change.
    if (const ListSwitch* s = spec_.listSwitch; s != nullptr && offset == s->choice) {
        SetList(view, s->connector, s->listOf(Choice(view, s->choice)));
        DrawAndFollowLists(view);
    }
    const std::span<const GatedList> gated = GatedLists();
    // Choosing a gated list remembers its own value and the values of every list in the same
    // group. A negative group means the list is grouped with nothing.
    for (const GatedList& chosen : gated)
        if (chosen.choice == offset)
            for (const GatedList& g : gated)
                if (&g == &chosen || (chosen.group >= 0 && g.group == chosen.group))
                    view.keptChoices[g.choice] = Choice(view, g.choice);
}

// Values are copied as they stand, with no range check; clamping happens only on the way into the
// view.
void PartLogic::StoreChoices(const FormView& view, SettingsRecord& target) const {
    for (const ChoiceField& f : spec_.choices) {
        if (f.width == 1)
            target.SetU8(f.offset, view.record.U8(f.offset));
        else
            target.SetI32(f.offset, view.record.I32(f.offset));
    }
}

void PartLogic::ShowCardPicture(FormView& view, const char* image, int card) {
    // The picture for `image` becomes the bitmap named for the card id.
    view.pictures[image] = Picture{std::string(DaughterBitmapName(card)), {}};
}

void PartLogic::DrawPictures(FormView& view) const {
    for (int k = 0; k < static_cast<int>(spec_.connectors.size()); ++k) {
        const ConnectorBinding& c = spec_.connectors[static_cast<std::size_t>(k)];
        if (c.combo != nullptr && c.image != nullptr)
            ShowCardPicture(view, c.image, StoredCard(view.record, k));
    }
}

void PartLogic::DrawOutlines(FormView& view) const {
    // Each flag shows or hides up to two named shapes plus its extra ones. A connector's shape
    // shows while its card is not 0.
    for (const FlagBinding& f : spec_.flags) {
        const bool ticked = view.record.U8(f.offset) != 0;
        for (const char* shape : {f.shape, f.shape2})
            if (shape != nullptr)
                view.shown[shape] = ticked;
        for (const char* shape : f.moreShapes)
            view.shown[shape] = ticked;
    }
    for (int k = 0; k < static_cast<int>(spec_.connectors.size()); ++k) {
        const ConnectorBinding& c = spec_.connectors[static_cast<std::size_t>(k)];
        if (c.shape != nullptr && c.combo != nullptr)
            view.shown[c.shape] = StoredCard(view.record, k) != 0;
    }
}

void PartLogic::FollowGatedLists(FormView& view) const {
    // A served list shows its kept value and an unserved one is forced to g.off. keptChoices is
    // left untouched, so the value comes back when the list is served again.
    for (const GatedList& g : GatedLists())
        SetChoice(view, g.choice, Serves(view.record, g.choice) ? view.keptChoices[g.choice] : g.off);
}

void PartLogic::DrawAndFollowLists(FormView& view) const {
    DrawOutlines(view);
    ShowRows(view);
    FollowGatedLists(view);
}

void PartLogic::DrawAllAndFollowLists(FormView& view) const {
    DrawPictures(view);
    DrawAndFollowLists(view);
}

void PartLogic::SetList(FormView& view, int connector, int list) const {
    view.lists[static_cast<std::size_t>(connector)] = list;
    // Changing a connector's list always resets its card to the new list's first item, or 0 for an
    // empty list.
    StoreCard(view.record, connector, CardAt(view, connector, 0));
}

HeaderChoice PartLogic::Header(const FormView& view, int connector) const {
    // The card comes from CardId, a single byte, even for connectors whose id field is 4 bytes.
    return {CardId(view.record, connector),
            view.record.Text(spec_.connectors[static_cast<std::size_t>(connector)].prefixOffset),
            view.locked[static_cast<std::size_t>(connector)] != 0};
}

void PartLogic::Couple(FormView& view, int from, bool lock) const {
    const GpioPair& pair = *spec_.gpioPair;
    // Any connector other than header0 is treated as header1.
    const int self = from == pair.header0 ? pair.header0 : pair.header1;
    const int other = self == pair.header0 ? pair.header1 : pair.header0;
    const std::size_t slot = static_cast<std::size_t>(other);
    HeaderChoice follower = Header(view, other);
    // A header that stays free keeps its card and prefix as they are, listed or not.
    if (CoupleHeader(Header(view, self), follower, Cards(view.lists[slot])) != Coupling::Free) {
        StoreCard(view.record, other, follower.card);
        view.record.SetText(spec_.connectors[slot].prefixOffset, follower.prefix);
    }
    // With lock false the lock flags stay as they were, though card and prefix are still coupled.
    if (lock)
        view.locked[slot] = follower.locked ? 1 : 0;
}

// ---- Records ----

void PartLogic::ReadyToShow(SettingsRecord& r) const {
    // FixLoaded runs before the clamp, so its changes are clamped too.
    FixLoaded(r);
    BringIntoRange(spec_.choices, r, r);
}

SettingsRecord PartLogic::RecordToGenerate(const FormView& view, const SettingsRecord& stored) const {
    // A Zeroed board starts from a fresh record, so fields that Store does not write keep
    // NewRecord's values rather than the stored settings.
    SettingsRecord r = spec_.generateFrom == GenerateFrom::Zeroed ? NewRecord() : stored;
    Store(view, r);
    // The full head is always written here, whatever headOnSave says, and default prefixes are
    // filled in last so they see the final cards.
    SetHead(r);
    ApplyDefaultPrefixes(r);
    return r;
}

std::vector<BatchProject> PartLogic::BatchProjects(const FormView& shown,
                                                   const SettingsRecord& stored) const {
    std::vector<BatchProject> projects;
    FormView view = shown; // the controls as the batch sets them: the form's own stay as they are
    SettingsRecord settings = stored;
    const GpioPair* pair = spec_.gpioPair;
    for (const BatchPass& pass : spec_.batch) {
        const int k = pass.connector;
        const bool fromHeader0 = pair != nullptr && k == pair->header0;
        const std::size_t prefix = spec_.connectors[static_cast<std::size_t>(k)].prefixOffset;
        const int count = static_cast<int>(Cards(view.lists[static_cast<std::size_t>(k)]).size());
        // One project per listed card from pass.from on; with from 1 and four cards, that makes
        // three projects.
        for (int i = pass.from; i < count; ++i) {
            const uint8_t card = CardAt(view, k, i);
            StoreCard(view.record, k, card);
            // A pass on header0 puts the card at the same index of header1's list on header1, or 0
            // past its end.
            if (fromHeader0)
                StoreCard(view.record, pair->header1, CardAt(view, pair->header1, i));
            if (pass.prefix != nullptr)
                view.record.SetText(prefix, pass.prefix);
            // With a pair prefix, a card spanning both headers leaves both prefixes empty.
            // Otherwise header0 gets pass.prefix (or "") and header1 gets pairPrefix.
            if (pass.pairPrefix != nullptr && fromHeader0) {
                const bool spans = BoardConnectorType(static_cast<int8_t>(card)) == CONNECTOR_GPIO80;
                view.record.SetText(prefix, spans || pass.prefix == nullptr ? "" : pass.prefix);
                view.record.SetText(spec_.connectors[static_cast<std::size_t>(pair->header1)].prefixOffset,
                                    spans ? "" : pass.pairPrefix);
            }
            const std::string name = BatchProjectName(pass.nameFormat, card);
            view.record.SetText(spec_.head.projectName, name);
            // Store writes into the same settings copy on every project, so a later record keeps
            // fields Store does not cover from earlier passes.
            if (spec_.generateFrom == GenerateFrom::StoredSettings)
                Store(view, settings);
            projects.push_back({name, RecordToGenerate(view, settings)});
        }
        // After a pass only its connector goes back to its first card; a mirrored header1 keeps
        // the last card it got.
        StoreCard(view.record, k, CardAt(view, k, 0));
    }
    return projects;
}

int PartLogic::ListOf(int connector, const SettingsRecord& r) const {
    // The switched connector's list is worked out from the record's choice instead of the view's.
    if (const ListSwitch* s = spec_.listSwitch; s != nullptr && connector == s->connector)
        return s->listOf(ChoiceIn(r, s->choice));
    return spec_.connectors[static_cast<std::size_t>(connector)].list;
}

AttachStep PartLogic::StepOf(int connector, const SettingsRecord& r) const {
    const ConnectorBinding& c = spec_.connectors[static_cast<std::size_t>(connector)];
    return {c.kind,        r.U8(c.idOffset), c.masterId,   r.Text(c.prefixOffset),
            c.pinOverride, c.ioStandard,     c.hsmcVariant};
}

int32_t PartLogic::StoredCard(const SettingsRecord& r, int connector) const {
    const ConnectorBinding& c = spec_.connectors[static_cast<std::size_t>(connector)];
    // Width follows idBytes. A 4-byte store still takes a uint8_t card, so it can only hold 0 to
    // 255.
    return c.idBytes == 4 ? r.I32(c.idOffset) : r.U8(c.idOffset);
}

void PartLogic::StoreCard(SettingsRecord& r, int connector, uint8_t card) const {
    const ConnectorBinding& c = spec_.connectors[static_cast<std::size_t>(connector)];
    if (c.idBytes == 4)
        r.SetI32(c.idOffset, card);
    else
        r.SetU8(c.idOffset, card);
}

// ---- Generate ----

namespace {

bool IsGpioDefaultPair(const PartLogic& logic, const SettingsRecord& r, const GpioPair& pair) {
    // Only the HeaderNames rule can match, and only when both headers hold the default GPIO card
    // with empty prefixes.
    return pair.defaultPair == DefaultPairRule::HeaderNames &&
           logic.CardId(r, pair.header0) == DAUGHTER_GPIO_DEFAULT &&
           logic.CardId(r, pair.header1) == DAUGHTER_GPIO_DEFAULT && logic.Prefix(r, pair.header0).empty() &&
           logic.Prefix(r, pair.header1).empty();
}

// The first broken rule's message, or "".
std::string CheckPrefixRules(const PartLogic& logic, const SettingsRecord& r,
                             std::span<const PrefixRule> rules) {
    // For each rule, the cards and prefixes of its connectors are gathered in rule order and
    // passed to the checker for its kind. Any kind other than Gpio or Hsmc goes to the FMC check.
    // The first failing rule's message is returned.
    for (const PrefixRule& rule : rules) {
        std::vector<uint8_t> ids;
        std::vector<std::string> prefixes;
        for (int connector : rule.connectors) {
            ids.push_back(logic.CardId(r, connector));
            prefixes.push_back(logic.Prefix(r, connector));
        }
        const int count = static_cast<int>(ids.size());
        std::string message;
        const bool ok =
            rule.kind == PrefixRuleKind::Gpio   ? CheckGpioPrefix(count, ids.data(), prefixes.data(), message)
            : rule.kind == PrefixRuleKind::Hsmc ? CheckHsmcPrefix(count, ids.data(), prefixes.data(), message)
                                                : CheckFmcPrefix(count, ids.data(), prefixes.data(), message);
        if (!ok)
            return message;
    }
    return std::string();
}

} // namespace

std::string PartLogic::CheckPrefixes(const SettingsRecord& r) const {
    // Spec prefix rules, when present, replace the GPIO pair check entirely.
    if (!spec_.prefixRules.empty())
        return CheckPrefixRules(*this, r, spec_.prefixRules);
    const GpioPair* pair = spec_.gpioPair;
    if (pair == nullptr || IsGpioDefaultPair(*this, r, *pair))
        return std::string();
    const uint8_t ids[] = {CardId(r, pair->header0), CardId(r, pair->header1)};
    const std::string prefixes[] = {Prefix(r, pair->header0), Prefix(r, pair->header1)};
    std::string message;
    // The bool result is ignored; the message CheckGpioPrefix leaves is what is returned.
    CheckGpioPrefix(2, ids, prefixes, message);
    return message;
}

std::string PartLogic::NoPinsMessage(const AttachStep& step) const {
    const std::string card = BoardName(static_cast<int8_t>(step.card));
    // The first connector with the step's master id and a title prefixes the message; steps whose
    // master id matches no titled connector get the plain text.
    for (const ConnectorBinding& c : spec_.connectors)
        if (c.masterId == step.masterId && c.title != nullptr)
            return platform::Format(
                "%s: the daughter board \"%s\" has no pin assignments and cannot be generated.", c.title,
                card.c_str());
    return platform::Format("The daughter board \"%s\" has no pin assignments and cannot be generated.",
                            card.c_str());
}

std::string PartLogic::Validate(const SettingsRecord& r, CheckFor what) const {
    // Some boards report prefix clashes before the project name is checked.
    if (spec_.prefixRulesFirst) {
        std::string clash = CheckPrefixes(r);
        if (!clash.empty())
            return clash;
    }
    const std::string name = ProjectName(r);
    std::string message = what == CheckFor::Generate ? CheckProjectName(name) : CheckProjectNameGiven(name);
    if (!message.empty()) {
        // When the name is wrong, a message from PrefixRulesOverName, if any, is shown in place of
        // the name error.
        const std::string over = PrefixRulesOverName(r);
        return over.empty() ? message : over;
    }
    // Saving stops at the prefix check; only Generate goes on to check pins and prefix lengths.
    if (what == CheckFor::Save)
        return CheckPrefixes(r);
    const std::vector<AttachStep> steps = AttachPlan(r);
    for (const AttachStep& step : steps) {
        if (!CardHasPins(step, spec_.id, spec_.cardRules))
            return NoPinsMessage(step);
        if (step.pinOverride != nullptr && step.pinOverride[0] != '\0')
            continue; // the card takes the header's name, no prefix
        // The prefix is checked against the longest pin name the card gets on this board, so
        // prefix plus pin name can be validated together.
        message = CheckPrefixName(step.prefix, LongestCardPinName(step, spec_.id, spec_.cardRules),
                                  BoardName(static_cast<int8_t>(step.card)));
        if (!message.empty())
            return message;
    }
    return CheckPrefixes(r);
}

std::vector<AttachStep> PartLogic::AttachPlan(const SettingsRecord& r) const {
    std::vector<AttachStep> steps;
    const GpioPair* pair = spec_.gpioPair;
    for (int i = 0; i < static_cast<int>(spec_.connectors.size()); ++i) {
        // header1 never gets a step of its own here; header0's branch decides for both.
        if (pair != nullptr && i == pair->header1)
            continue; // with header 0
        if (pair != nullptr && i == pair->header0) {
            const uint8_t id0 = CardId(r, pair->header0);
            const uint8_t id1 = CardId(r, pair->header1);
            // A spanning card on both headers becomes one step with the pair's master id. A
            // spanning card on header0 alone falls through to the last branch as an ordinary
            // single step.
            if (id0 == id1 && SpansBothHeaders(id0)) {
                AttachStep both = StepOf(pair->header0, r);
                both.masterId = pair->bothMasterId;
                steps.push_back(both);
            } else if (IsGpioDefaultPair(*this, r, *pair)) {
                AttachStep s0 = StepOf(pair->header0, r);
                AttachStep s1 = StepOf(pair->header1, r);
                // The default pair attaches both headers with the fixed pin names in place of a
                // prefix.
                s0.pinOverride = "GPIO_0";
                s1.pinOverride = "GPIO_1";
                steps.push_back(s0);
                steps.push_back(s1);
            } else {
                for (int h : {pair->header0, pair->header1})
                    if (static_cast<int8_t>(CardId(r, h)) > 0)
                        steps.push_back(StepOf(h, r));
            }
            continue;
        }
        // Card ids compare as signed bytes: only 1 to 127 are cards.
        if (static_cast<int8_t>(CardId(r, i)) > 0)
            steps.push_back(StepOf(i, r));
    }
    // Module steps come after all connector steps, with card 0 and the module's fixed prefix.
    for (const ModuleBinding& m : spec_.modules)
        if (r.U8(m.flagOffset) != 0)
            steps.push_back({m.kind, 0, m.masterId, m.prefix});
    return steps;
}

std::vector<Notice> PartLogic::AfterGenerate(const SettingsRecord& r, const std::string& folder) const {
    std::vector<Notice> notices;
    // The success box comes first, then one information box per ticked flag note, in spec order.
    if (spec_.successBox)
        notices.push_back(SuccessNotice(folder));
    for (const FlagNote& note : spec_.notes)
        if (r.U8(note.flag) != 0)
            notices.push_back({note.text, "Information", static_cast<int>(platform::Icon::Information)});
    return notices;
}

Notice SuccessNotice(const std::string& folder) {
    return {platform::Format("Generate Quartus Project successfully.\r\nThe project is located in the "
                             "folder:\r\n%s",
                             folder.c_str()),
            "Information", static_cast<int>(platform::Icon::Information)};
}

std::vector<Notice> NoteThenSuccess(const std::string& note, const std::string& folder) {
    std::vector<Notice> notices;
    // An empty note is skipped, so the success box may be the only notice.
    if (!note.empty())
        notices.push_back({note, "Information", static_cast<int>(platform::Icon::Information)});
    notices.push_back(SuccessNotice(folder));
    return notices;
}

} // namespace kit
