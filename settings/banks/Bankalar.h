// Banks and their branches in table Bankalar of Kurum.mdb, shared by every school and year:
// one row per branch, a bank being the rows that share Banka_Adi. Workplaces point to a row
// by its Banka_ID.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

struct BankaSubesi {
    qint64 id = 0;
    QString sube;  // trimmed
};

// The distinct bank names in name order (BankalarıDoldur).
QStringList BankaAdlari();
// The branch rows of a bank, in branch order (SubeleriDoldur).
QList<BankaSubesi> BankaSubeleri(const QString& bankaAdi);

// Every change below first checks the write right; the user is told why a change was refused
// or failed, and a failed change leaves the table as it was.

// A new bank: one row with the name and an empty branch. Its Banka_ID, or nothing.
std::optional<qint64> BankaEkle(const QString& bankaAdi);
// After the user's confirmation, every row of `eskiAd` gets `yeniAd` (workplaces keep their
// Banka_ID and so show the new name). An empty old name, or one no row has (any more), is
// refused with a warning before anything changes. True when renamed.
bool BankaAdiDegistir(const QString& eskiAd, const QString& yeniAd);
// After the user's confirmation, every row of the bank is deleted. True when deleted.
bool BankaSil(const QString& bankaAdi);
// A new branch row of the bank with an empty branch name. Its Banka_ID, or nothing.
std::optional<qint64> SubeEkle(const QString& bankaAdi);
// The branch name of one row, trimmed. True when stored.
bool SubeAdiDegistir(qint64 bankaId, const QString& subeAdi);
// After the user's confirmation, the branch row is deleted (SubeSil). True when deleted.
bool SubeSil(const QString& bankaAdi, const QString& subeAdi, qint64 bankaId);

// The bank picker's rows: every branch, by bank name, then branch.
struct BankaSecimSatiri {
    qint64 id = 0;
    QString adSubesi;  // bank name and branch name, trimmed, joined by one blank
    QString ad;
    QString sube;
};
QList<BankaSecimSatiri> BankaSecimListesi();
// BankaAra: the first row whose bank-and-branch text begins with the trimmed search text,
// letter case significant; -1 when none does.
int BankaAra(const QList<BankaSecimSatiri>& satirlar, const QString& aranan);

}  // namespace nuvri
