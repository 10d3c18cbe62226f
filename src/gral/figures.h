#pragma once
// Ten small text figures written on iocom.isou at every output level: the end-of-run frame
// shows one chosen by the time, and the stop decision of an error frame shows sorryface.
// Each writes a line of two blanks, its lines at full width, and again a line of two blanks,
// all after the figure's left margin.

namespace tavrin {

void happyface();
void sorryface();
void tetrakis();
void tetratemple1();
void tetratemple2();
void endfun1();
void carmag33();
void offsetnf();
void offsetrf();
void sator();

}  // namespace tavrin
