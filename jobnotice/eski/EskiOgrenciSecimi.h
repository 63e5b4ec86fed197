// What the older notification window and its student-selection window hand each other. The
// selection window is opened through the window registry by its name; before it is shown the
// caller sets its property "islemTuru" ("G" job entry, "C" job exit); after it has closed the
// caller reads its property "secilenler" (an EskiSecilenOgrenciler; no rows when nothing was
// handed over).
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace nuvri::eski {

inline const QString kOgrenciSecimPenceresi = QStringLiteral("frmIseGirisOgrenciSec");
inline constexpr char kIslemTuruOzelligi[] = "islemTuru";
inline constexpr char kSecilenlerOzelligi[] = "secilenler";

// The ticked rows of the selection, each with the selection grid's columns 1 to 11 as text:
//  1 tick, 2 student number as stored, 3 first name, 4 surname, 5 class, 6 field, 7 branch,
//  8 TC identity number, 9 job entry date (entry) or job exit date (exit) as dd.mm.yyyy,
//  10 school number, 11 first four characters of the school year.
struct EskiSecilenOgrenciler {
    QList<QStringList> satirlar;
};

}  // namespace nuvri::eski

Q_DECLARE_METATYPE(nuvri::eski::EskiSecilenOgrenciler)
