// Registration of the free list windows (students, coordinator teachers, workplaces).
#pragma once

namespace nuvri {

void SerbestListePencereleriniKaydet();

}  // namespace nuvri
