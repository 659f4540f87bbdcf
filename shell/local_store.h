#pragma once

#include <optional>

#include "engine/host.h"
#include "shell/photo_album.h"

// The only state that survives a restart.
namespace shell::store {

// Whether the map's tutorial is still due. Nothing on a first run, or if the store is damaged.
std::optional<bool> readTutorial(engine::Host& host);

// A failure goes unnoticed: the run goes on from memory.
void write(engine::Host& host, bool tutorial, const PhotoAlbum& photos);

}  // namespace shell::store
