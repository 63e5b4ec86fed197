// The listing side of the job entry and exit notifications: the schools of the school year,
// the classes of the ticked schools with their insurance branches, and the students due for a
// job entry or exit notification with their SGK figures of the working month and the month
// before. Nothing here writes: the school loops switch the working school through one
// OkulGecisi, which brings the user's school back on every way out (an error included).
#pragma once

#include "jobnotice/bulk/BildirimSatiri.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri::db {
class Database;
}

namespace nuvri::isegiris {

// A row of the school grid: tick, name, number.
struct OkulSatiri {
    bool isaretli = false;
    QString okulAdi;
    QString okulNo;
};

// The schools of the school year in Kurum.mdb, by number (KurumlariListele). The school whose
// number is the current one is ticked, whatever its position in the list (numbers may have
// gaps).
QList<OkulSatiri> KurumlariListele(db::Database& kurum, const QString& dersYili, const QString& gecerliOkulNo);

// A row of the class grid.
struct SinifSatiri {
    bool isaretli = true;
    QString sinifKodu;
    QString kolMetni;  // "7-Cirak", "19-Stajyer", "37-Tamamlayıcı Eğitim"
    int sigortaKolu = 0;
};

struct SinifListesi {
    QList<SinifSatiri> satirlar;  // by class code, then branch number
    // Class codes that stand with two or more insurance branches among the schools.
    QStringList cakisanKodlar;
    bool tutarli() const { return cakisanKodlar.isEmpty(); }
};

// The classes of the schools (SigortaKoluSiniflariniListele), one row per distinct pair of
// class code and branch: every class when both document-type boxes are ticked, only branch 7
// with "07-42" alone, only the other branches with "22-43-49-50" alone; nothing when neither
// is ticked. A school without a year database is skipped. Each school's SGK settings are read
// as the insurance engine reads them (SGKAyarlariniOku).
SinifListesi SigortaKoluSiniflariniListele(const QStringList& okulNolari, bool cirakKutusu, bool digerKutusu);

// The class codes the student query takes (SecilenSiniflarListesi): ticked rows of branch text
// "7…" while "07-42" is ticked and the other ticked rows while "22-43-49-50" is ticked.
QStringList SecilenSiniflarListesi(const QList<SinifSatiri>& siniflar, bool cirakKutusu, bool digerKutusu);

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
