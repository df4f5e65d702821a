#pragma once

// Start-up: the whole global state is declared here, at the application's start and again at every
// return from a game to the menu (the front end finds its state gone and calls this).
//
// Every global returns to its start value. What the earlier run made outside the globals is taken
// care of rather than made twice: its render targets are freed before new ones are made, and the
// ad service, which belongs to the process, is started and given its banner only once.
void scr_declare_globals();

// The game's developer option (--developer): while it is on, every start-up sets debug_active to 1,
// which brings the developer overlay into each world entered. Off unless the command line asks.
void set_developer_option(bool on);
bool developer_option();
