"""The sound studio: makes the game's Ogg files from text. See docs/sound.md."""
