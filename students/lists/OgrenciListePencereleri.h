// Registration of the student list windows.
#pragma once

namespace nuvri {

// The identity and SGK number list, the lists by class and by workplace, the list of students
// with their workplaces and the general list.
void OgrenciListePencereleriniKaydet();

} // namespace nuvri
