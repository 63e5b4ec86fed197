// Working across schools. An action that visits several schools (or school years) of the
// installation — the declaration's month run, the checks and corrections over marked
// schools, the student search across schools, the payroll over units — switches the working
// school through one OkulGecisi and never touches gOkulNo itself:
//
//     OkulGecisi gecis;                        // remembers where the user works
//     for (const QString& no : isaretliOkullar)
//         if (gecis.OkulaGec(no))              // databases and settings of that school
//             ...;                             // work on ogrenciDb(), kurumAyarlari()
//     // leaving the scope — normally, by return or by an exception — brings the user's
//     // school back: its databases reopened, its settings records reloaded.
//
// What is remembered and put back: gOkulNo, gOkulAdi, gDersYili, the working month
// (gIslemYili, gIslemAyi, gIslemAySirasi) and the student photo folder gOgrenciResimYolu.
// While a school is switched to, gOkulAdi and gOgrenciResimYolu are that school's.
#pragma once

#include <QString>

namespace nuvri {

class OkulGecisi {
public:
    OkulGecisi();
    // Restores unless GeriDon already did. A failure to reload the user's settings cannot be
    // thrown from here: it is shown to the user as a message.
    ~OkulGecisi();
    OkulGecisi(const OkulGecisi&) = delete;
    OkulGecisi& operator=(const OkulGecisi&) = delete;

    // Whether the year database of that school and school year exists.
    static bool YilVeritabaniVar(const QString& okulNo, const QString& dersYili);

    // What a switch opens. Hepsi: the school's databases with the shared recordsets, and its
    // settings records, for work that may use any of them. YilTablolari: the databases alone,
    // for work that only reads the school's year tables through its own statements (the search
    // across schools); the settings records stay the user's until GeriDon.
    enum class Acilis { Hepsi, YilTablolari };

    // Makes the school (and, when given, the school year) the working one: sets the context,
    // opens that school's databases (VeritabaniYenidenAc: the idle connection on Kurum.mdb is
    // kept) and, with Acilis::Hepsi, reloads its settings records (SabitBilgileriYukle). The
    // school number may come as the school list holds it (" 2", "02"): a number is used as its
    // decimal digits. Returns false and changes nothing when that school has no year database.
    // A settings row that cannot be read throws db::Error; the context then points at the new
    // school until restored.
    bool OkulaGec(const QString& okulNo, const QString& dersYili = QString(),
                  Acilis acilis = Acilis::Hepsi);

    // Brings the user's school back now: restores the remembered context, reopens its
    // databases with the shared recordsets and reloads its settings. Later calls and the destructor
    // do nothing. Throws db::Error when the settings cannot be reloaded (the context and the
    // databases are restored all the same).
    void GeriDon();

    const QString& kayitliOkulNo() const { return m_okulNo; }
    const QString& kayitliDersYili() const { return m_dersYili; }

private:
    QString m_okulNo, m_okulAdi, m_dersYili, m_ogrenciResimYolu;
    int m_islemYili = 0, m_islemAyi = 0, m_islemAySirasi = 0;
    bool m_geriDonuldu = false;
};

} // namespace nuvri
