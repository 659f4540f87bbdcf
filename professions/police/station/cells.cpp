/*
 * Moves the thieves between the desk, the cells and the hand that carries them, and keeps the
 * figures on the screen in step with that. A lift method hands a thief or the handcuffs to
 * carrier_, and drop() then decides by what is held and what lies under it. waiting_ lists the
 * thieves still to be jailed, including the one at the desk, and cuffed_ decides which form of a
 * thief is shown. While a thief is carried, his clip loops and screams at intervals counted in
 * tCntr_.
 */
#include "professions/police/station/cells.h"

namespace police {
namespace {

struct Scream {
    SoundId sound;
    int soundFrame;
    int lastFrame;
};
// The row at n - 1 belongs to thief n, and the order must stay so.
constexpr Scream kScreams[kThieves] = {
    {SOUND_SCREAM1_POLICE, 2, 6},  {SOUND_SCREAM2_POLICE, 2, 6}, {SOUND_SCREAM3_POLICE, 2, 6},
    {SOUND_SCREAM4_POLICE, 6, 12}, {SOUND_SCREAM5_POLICE, 2, 7}, {SOUND_SCREAM6_POLICE, 2, 8},
};
constexpr int kPassesToAScream = 30;

// The thief whom she carries, on the label of the one that he is.
constexpr char kCarried[] = "DthiefMC";

// The frames of table2: the cuffs on it, or lifted off.
constexpr int kCuffsDown = 1;
constexpr int kCuffsLifted = 2;

}  // namespace

Cells::Cells(Screen& screen, int caughtThief) : screen_(screen), carrier_(screen, true) {
    // He must leave the list before callNextThief() draws from it, or he could be in a cell and at
    // the desk at once.
    std::erase(waiting_, caughtThief);
    showInCell(0, caughtThief);
    callNextThief();
    direct(screen_, screamRoles(), *this);
}

// Each thief screams while he is carried, cuffed or not.
kit::Roles<Cells> Cells::screamRoles() {
    kit::Roles<Cells> roles;
    for (int thief = 1; thief <= kThieves; ++thief) {
        const Scream& scream = kScreams[thief - 1];
        // The reference is to a row of the constant table, not to a local, so it stays valid after
        // this function returns.
        const auto cryOut = [&scream](Cells& self) {
            // The count is 0 when he is lifted, so he cries out on the first pass and again at
            // counts 30, 60 and so on.
            if (self.tCntr_ % kPassesToAScream == 0) self.screen_.playSound(scream.sound);
        };
        const std::string symbol = "StationThiefScream" + std::to_string(thief);
        for (const std::string& form : {symbol, symbol + "H"}) {
            roles.push_back({form,
                             {{scream.soundFrame, cryOut}},
                             loop(scream.lastFrame, kForever, &Cells::tCntr_)});
        }
    }
    return roles;
}

std::vector<kit::Need> Cells::names(const std::string& screen) {
    std::vector<kit::Need> rows = kit::namesOf(screamRoles(), kit::Where::timeline);
    // Each thief, cuffed or not. Kept for good, as a row that sends a clip holds only the text.
    static const std::vector<std::string> thieves = [] {
        std::vector<std::string> labels;
        for (int thief = 1; thief <= kThieves; ++thief) {
            for (const bool cuffed : {false, true}) labels.push_back(labelOf(thief, cuffed));
        }
        return labels;
    }();
    std::vector<engine::Frame> labels{labelOf(kNobody, false)};
    labels.insert(labels.end(), thieves.begin(), thieves.end());
    for (const char* figure : {kDeskThief, kCarried}) rows.push_back({screen, figure, labels});
    for (size_t cell = 0; cell < kCells; ++cell) rows.push_back({screen, cellOf(cell), labels});
    rows.push_back(kCellNames.only(screen));
    // The thief whom she carries screams in his objMC, on the label of each.
    for (const std::string& thief : thieves) {
        // carry() plays objMC from frame 2 and putThiefDown() stops it on frame 1.
        rows.push_back({.clip = screen,
                        .child = std::string(kCarried) + ".objMC",
                        .frames = {1, 2},
                        .sentTo = {thief.c_str()}});
    }
    std::vector<engine::Frame> pointing;
    for (const Hand hand : {Hand::toCuff, Hand::toJail, Hand::toJailOrDesk})
        pointing.push_back(static_cast<int>(hand));
    kit::add(rows, kit::childrenOf(screen, {{"Dhandcuffs", {}, 1, true},
                                            {"hand1", pointing},
                                            {"hitJail", {}, 1, true},
                                            {"table2", {kCuffsLifted}}}));
    return rows;
}

void Cells::liftDeskThief() {
    if (isDeskEmpty()) return;
    // callNextThief() draws a thief without taking him off the list, so he has to go now or he
    // could be drawn again while he is being carried.
    std::erase(waiting_, atDesk_);
    carry(atDesk_, Hand::toJail);
    callNextThief();
}

void Cells::liftHandcuffs() {
    if (isDeskEmpty() || cuffed_.contains(atDesk_)) return;
    screen_.clip("table2").gotoAndStop(kCuffsLifted);
    // carried_ stays kNobody, which is how drop() knows that the handcuffs are held and not a
    // thief.
    carrier_.lift(screen_.child("Dhandcuffs"));
    point(Hand::toCuff);
}

void Cells::liftFromCell(int cell) {
    // Cells count from 1 here and from 0 in cells_. The thief is read before showInCell() empties
    // his place.
    const int thief = cells_[cell - 1];
    if (thief == kNobody) return;
    showInCell(cell - 1, kNobody);
    carry(thief, Hand::toJailOrDesk);
}

// A drop away from a fitting target changes nothing, so what is held stays held.
void Cells::drop() {
    if (carried_ == kNobody) {
        if (carrier_.isOver(kDeskThief)) cuffDeskThief();
    } else if (carrier_.isOver("hitJail")) {
        const auto firstEmpty = std::find(cells_.begin(), cells_.end(), kNobody);
        showInCell(firstEmpty - cells_.begin(), putThiefDown());
    } else if (carrier_.isOver(kDeskThief)) {
        // He takes the desk from whoever stood there. That thief is still in waiting_ and can be
        // called later, while the one put down is not in the list and is added again.
        showAtDesk(putThiefDown());
        waiting_.push_back(atDesk_);
    }
}

void Cells::callNextThief() {
    showAtDesk(waiting_.empty() ? kNobody : screen_.random().pick(waiting_));
}

void Cells::carry(int thief, Hand hand) {
    carried_ = thief;
    Clip& figure = screen_.clip(kCarried);
    // The label comes before the look-up of objMC, because the one to play is the one on this
    // thief's label.
    figure.gotoAndStop(labelOf(thief));
    figure.clip("objMC").gotoAndPlay(2);
    carrier_.lift(figure);
    point(hand);
}

int Cells::putThiefDown() {
    screen_.clip(kCarried).clip("objMC").gotoAndStop(1);
    // Needs carried_ to be a thief, since it picks the row of kScreams; drop() has checked that.
    // It must also come before carried_ is cleared below.
    screen_.stopSound(kScreams[carried_ - 1].sound);
    // Lets the next thief scream at once instead of waiting out the rest of this one's 30 passes.
    tCntr_ = 0;
    carrier_.putDown();
    point(Hand::away);
    return std::exchange(carried_, kNobody);
}

void Cells::cuffDeskThief() {
    cuffed_.insert(atDesk_);
    // Shows the same thief again to move his figure to the cuffed label: thief 2 goes from fr_lhs2
    // to fr_lhs2H.
    showAtDesk(atDesk_);
    screen_.clip("table2").gotoAndStop(kCuffsDown);
    carrier_.putDown();
    point(Hand::away);
}

void Cells::showAtDesk(int thief) {
    atDesk_ = thief;
    screen_.clip(kDeskThief).gotoAndStop(labelOf(thief));
}

void Cells::showInCell(size_t index, int thief) {
    cells_[index] = thief;
    screen_.clip(cellOf(index)).gotoAndStop(labelOf(thief));
}

std::string Cells::cellOf(size_t index) {
    return kCellNames.name(static_cast<int>(index) + 1);
}

std::string Cells::labelOf(int thief, bool cuffed) {
    if (thief == kNobody) return "blank";
    return "fr_lhs" + std::to_string(thief) + (cuffed ? "H" : "");
}

// Asks cuffed_ each time, so a thief keeps his cuffs on as he moves between desk, hand and cell.
std::string Cells::labelOf(int thief) const {
    return labelOf(thief, cuffed_.contains(thief));
}

}  // namespace police
