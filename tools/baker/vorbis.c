// The baker measures sounds with this decoder. It is compiled here alone, so that the game, which
// decodes what a pack holds with libvorbis, cannot reach it.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
