// Notices about students that open windows hear of without the sender knowing them. After one
// subsystem has deleted students (the declaration desk's deletions), every student record
// window clears its boxes, so that none goes on showing a student who is gone.
#pragma once

#include <QObject>

namespace nuvri {

class OgrenciBildirimleri : public QObject {
    Q_OBJECT
public:
    // The one sender of the run; windows connect to it as they are made.
    static OgrenciBildirimleri& tek();

Q_SIGNALS:
    void ogrencilerSilindi();
};

// Tells every open window that listens that students were deleted.
void OgrencilerSilindiBildir();

}  // namespace nuvri
