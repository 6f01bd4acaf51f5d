// Keeps kavu_game a valid static library while no game folder has sources yet.
