#pragma once

#include <array>
#include <set>

#include "kit/carrier.h"
#include "kit/family.h"
#include "professions/police/police_root.h"

namespace police {

// The station's six thieves. Each is in a cell, carried, or waiting for his turn at the desk.
class Cells {
public:
    Cells(Screen& screen, int caughtThief);

    // What it asks of the pack on that screen: every thief, cuffed or not, at the desk, carried
    // and in each cell; the cuffs, and the hand that points where they go.
    static std::vector<kit::Need> names(const std::string& screen);

    bool isCarrying() const { return carrier_.carried() != nullptr; }
    bool isDeskEmpty() const { return atDesk_ == kNobody; }

    // The cells, "thief1" on, and the thief at the desk, whose name starts alike.
    static constexpr char kDeskThief[] = "thiefMC";
    static constexpr std::string_view kNotCells[] = {kDeskThief};
    static constexpr kit::Family kCellNames{"thief", kThieves, kit::kPlainName, kNotCells};

    void liftDeskThief();
    void liftHandcuffs();
    void liftFromCell(int cell);  // from 1
    // Puts down what is carried, if the pointer is over a place for it.
    void drop();

private:
    static constexpr int kNobody = 0;
    // The frames of `hand1`.
    enum class Hand { away = 1, toCuff = 3, toJail = 4, toJailOrDesk = 5 };

    static constexpr size_t kCells = kThieves;

    static kit::Roles<Cells> screamRoles();
    static std::string cellOf(size_t index);
    static std::string labelOf(int thief, bool cuffed);
    void callNextThief();
    void carry(int thief, Hand hand);
    int putThiefDown();
    void cuffDeskThief();

    void showAtDesk(int thief);
    void showInCell(size_t index, int thief);
    void point(Hand hand) { screen_.clip("hand1").gotoAndStop(static_cast<int>(hand)); }
    std::string labelOf(int thief) const;

    Screen& screen_;
    Carrier carrier_;
    std::array<int, kCells> cells_{};
    std::vector<int> waiting_{1, 2, 3, 4, 5, 6};  // the one at the desk among them
    std::set<int> cuffed_;
    int atDesk_ = kNobody;
    int carried_ = kNobody;
    int tCntr_ = 0;
};

}  // namespace police
