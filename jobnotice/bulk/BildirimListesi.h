// The listing side of the job entry and exit notifications: the schools of the school year,
// the classes of the ticked schools with their insurance branches, and the students due for a
// job entry or exit notification with their SGK figures of the working month and the month
// before. Nothing here writes: the school loops switch the working school through one
// OkulGecisi, which brings the user's school back on every way out (an error included).
#pragma once

#include "insurance/SigortaKoluSiniflari.h"
#include "jobnotice/bulk/BildirimSatiri.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri::db {
class Database;
}

namespace nuvri::isegiris {

// The school and class lists (insurance/SigortaKoluSiniflari.h) under this window's names.
using nuvri::KurumlariListele;
using nuvri::OkulSatiri;
using nuvri::SecilenSiniflarListesi;
using nuvri::SigortaKoluSiniflariniListele;
using nuvri::SinifListesi;
using nuvri::SigortaSinifSatiri;

struct ListeIstegi {
    QStringList okulNolari;  // the ticked schools, in grid order
    QStringList siniflar;    // SecilenSiniflarListesi
    bool iseGiris = true;    // job entry; false: job exit
    QDate baslangic;
    QDate bitis;
    bool islemGorenleriGoster = false;  // "Daha Önce İşlem Yapılanları da Göster"
    bool cirakKutusu = true;            // "07-42"
    bool digerKutusu = true;            // "22-43-49-50"
    int varsayilanCikisNedeni = 5;      // position in IstenCikisNedenleri()
};

struct ListeSonucu {
    QList<BildirimSatiri> satirlar;  // by TC identity number
    // One line per stored job date that is no date ("GIRIS | OgrNo=…"), each ended by CR LF.
    QString tarihHatalari;
};

// The students due for a notification (BildirimOgrencileriniListele). The working month's and
// the month before's figures come from the stored insurance rows; the working month is the
// same afterwards. Database errors reach the caller, after the user's school is restored.
ListeSonucu BildirimOgrencileriniListele(const ListeIstegi& istek);

// The texts of the period labels: `secilen_ay` at opening ("2024 Ekim"), the working month's
// entry in the month table ("2024/Ekim"; the working month itself when the table lacks it) and
// the month before ("2023/Aralık" in January).
QString SecilenAyMetni();
QString CalismaDonemiEtiketi();
QString OncekiDonemEtiketi();

}  // namespace nuvri::isegiris
