// Preloaded into the game: every write of the user's files throws where it is made durable, as a
// device fault would, in the middle of whatever step asked for it.
#include <stdexcept>

extern "C" int fsync(int) {
    throw std::runtime_error("the disk is gone");
}
