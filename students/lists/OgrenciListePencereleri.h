// Registration of the student list windows.
#pragma once

namespace nuvri {

// The identity and SGK number list, the lists by class and by workplace, the list of students
// with their workplaces, the general list and the job entry rosters.
void OgrenciListePencereleriniKaydet();

} // namespace nuvri
