// The records of the state-contribution payroll: the month's options, the schools of the
// school year, the workplaces collected over them, and the per-workplace and per-student
// results that the payroll window shows, stores and prints.
//
// School codes (`KurumKodlari`) are 9 characters: position n holds the digit n when school
// number n took part, a blank otherwise. Only schools 1 to 9 fit into them.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace nuvri {

// The three options of the computation, as the window's check boxes hold them.
struct KatkiSecenekleri {
    bool ay30Gun = false;        // "Devamsızlık Hesabında Ay 30 Gün Sayılsın"
    bool faaliyetDahil = false;  // "Devamsızlık Hesabında Faaliyetler Düşülsün"
    bool okulDevamDahil = false; // "Devamsızlık Hesabında Okul Devamsızlıkları Düşülsün"
};

// A school of the working school year, as the school grid lists it.
struct KatkiOkulu {
    int okulNo = 0;
    QString okulAdi;
    bool veritabaniVar = false; // its year database exists
    bool isaretli = false;      // ticked: it takes part in the month
    // That school's month amounts (DonemAyTablosu at the working month), 0 without a database.
    double kucukUcret = 0;
    double kucukKatki = 0;
    double buyukUcret = 0;
    double buyukKatki = 0;

    // The codes have room for schools 1 to 9 only.
    bool kodaSigar() const { return okulNo >= 1 && okulNo <= 9; }
    // Ticked, with a year database, and numbered so that the codes can name it.
    bool katilir() const { return isaretli && veritabaniVar && kodaSigar(); }
    // "3-ATATÜRK MTAL": how the student rows name the school.
    QString kurumAdi() const { return QString::number(okulNo) + u'-' + okulAdi; }
};

// The month's lock row (KatkiPaylariKurumlari of Kurum.mdb) as it was read. A month without
// one reads as open with blank codes; an open month keeps no options.
struct KatkiKilidi {
    bool kilitli = false; // the codes lock the month (KatkiKodlariKilitli)
    QString kurumKodlari = QString(9, u' ');
    bool odemeKilitli = false; // the month's payments are locked (OdemeYapildi 1)
    KatkiSecenekleri secenekler;
};

// The month's contribution state (KatkiPaylariKurumlari of Kurum.mdb).
struct KatkiDonemi {
    bool kilitli = false;
    QString kurumKodlari = QString(9, u' ');
    bool odemeYapildi = false;
    KatkiSecenekleri secenekler; // as stored when the month was locked
    // The lock row as read: what the lock, the unlock, the full run and the receipt saves of a
    // window that shows this state compare with the row stored when they write.
    KatkiKilidi kilit;
};

// A workplace's stored row of the month (IsletmeKatkiPaylari of Kurum.mdb) as it was read,
// amounts to the cent.
struct KatkiIsletmeKaydi {
    qint64 personelSayisi = 0;
    int ogrenciSayisi = 0;
    double enAzUcret = 0;
    double katkiPayi = 0;
    QString kurumKodlari = QString(9, u' ');
    double ogrenciyeOdenen = 0; // what the workplace paid its trainees (the payment payroll)
    double odenenKatki = 0;     // the amount to pay
    int odemeYapildi = 0;       // 0 none, 1 paid in full, 2 paid in part
};

// A workplace collected over the ticked schools; workplaces of the same name are one.
struct KatkiIsletmesi {
    QString ad;
    QString sgkNo;
    QString vergiNo;
    QString bankaMetni; // bank name, a blank and branch
    QString iban;
    qint64 personelSayisi = 0;
    QString hesapSahibi;
    QString hesapTcKimlikNo;
    int hesapSecimi = 0; // 0: the workplace's own account; other: the named account holder

    // 20 staff or more: the large workplaces' amounts apply.
    bool buyuk() const { return personelSayisi > 19; }
};

// One paid student of a workplace.
struct KatkiOgrenciSatiri {
    int okulNo = 0;
    QString kurumAdi; // "3-ATATÜRK MTAL"
    QString sinif;
    QString tcKimlikNo;
    QString ogrNo;
    QString adSoyad;
    int gun = 0;      // payment days
    double ucret = 0; // wage the workplace owes, in cents
    double katki = 0; // state contribution, in cents
    int dekont = 0;   // receipt mark: 0 none, 1 brought
    int eksikGun = 0;
    qint64 personelSayisi = 0;
    QString koordinator;
};

// One workplace of the month: its paid students and totals, and in a locked month what the
// stored row says.
struct KatkiIsletmeSonucu {
    KatkiIsletmesi isletme;
    std::vector<KatkiOgrenciSatiri> ogrenciler;
    double ucretToplami = 0;
    double katkiToplami = 0;
    QString kurumKodlari = QString(9, u' ');
    // A locked month's stored row.
    bool kayitVar = false;
    qint64 kayitliPersonelSayisi = 0; // the count the month was computed with
    int ogrenciSayisi = 0;
    int odemeYapildi = 0;   // 0 none, 1 paid in full, 2 paid in part
    double odenenKatki = 0; // the amount to pay
    int gunToplami = 0;     // payment days of the stored students
    int eksikGunToplami = 0;
    KatkiIsletmeKaydi kayit; // the stored row as read, what a receipt save compares with
};

// A student the month could not pay, with the reason.
struct HesaplanamayanOgrenci {
    QString kurumAdi;
    QString ogrNo;
    QString adi;
    QString soyadi;
    QString sinif;
    QString aciklama;
};

// What a long run tells the window while it works: the message label, the progress text, and
// a breath after every student so that the window repaints. Any of them may be empty.
struct KatkiIlerlemesi {
    std::function<void(const QString&)> etiket;
    std::function<void(const QString&)> metin;
    std::function<void()> soluk;

    void etiketYaz(const QString& s) const
    {
        if (etiket)
            etiket(s);
    }
    void metinYaz(const QString& s) const
    {
        if (metin)
            metin(s);
    }
    void nefes() const
    {
        if (soluk)
            soluk();
    }
};

// The codes of a set of school numbers: the digit n at position n.
QString KurumKodlariYap(const std::vector<int>& okulNolari);
// The school numbers a code text names, in position order (digits 1 to 9 at any position).
std::vector<int> KurumKodlariOkullari(const QString& kurumKodlari);

} // namespace nuvri
