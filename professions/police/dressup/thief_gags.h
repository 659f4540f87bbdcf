#pragma once

#include "kit/character_holder.h"
#include "kit/wait.h"
#include "professions/police/police_root.h"

namespace police {

class KXPoliceProffession;

// The two thieves who run past at the back of the room, one each way.
enum class Passer { first, second };

// The thief of the dress-up: he lingers, runs off once the child is busy, and comes back for
// tricks.
class ThiefGags {
public:
    explicit ThiefGags(KXPoliceProffession& screen);

    static std::vector<kit::Need> names();

    void show(std::string_view symbol) { holder_.show(symbol); }
    void runPast(Passer passer);
    void leaveSoon() { leaving_.restart(); }
    void stopTimer() { timer_.on = false; }
    void removeExtraThief() { holder_.clear(); }
    void stopLingering();
    void tick();

private:
    static kit::Roles<ThiefGags> thiefRoles();
    static kit::Roles<ThiefGags> passerRoles();
    // Actions that make Vinka answer: as she is, from a fresh count of loops, or dropping her wait
    // too.
    static kit::Does<ThiefGags> answer(std::string_view symbol);
    static kit::Does<ThiefGags> answerAfresh(std::string_view symbol);
    static kit::Does<ThiefGags> interrupt(std::string_view symbol);

    void callThiefF();
    void runPastInDisguise(Passer passer);
    void catchHerEye(std::string_view look);
    Clip& clipOf(Passer passer) const;

    KXPoliceProffession& screen_;
    CharacterHolder holder_;
    Wait firstEntry_{100, true};
    Wait leaving_{90};
    Wait timer_{200};
    int tricks_ = 0;
    int loopingCntr_ = 0;
    int loopCntrT_ = 0;
    int teases_ = 0;  // passes of his teasing, which goes on until he is sent off
};

}  // namespace police
