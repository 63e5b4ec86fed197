// A private work folder of the data root that a later start can clear once its maker is gone.
//
// A backup, a restore and the online backup copy or unpack whole databases into a hidden folder
// of their own ("Yedek/.acilis-XXXXXX"); a program killed meanwhile leaves that copy behind. While
// such a folder lives, its maker holds a lock on the hidden file beside it ("<folder>-kilit"): an
// open file description lock, which ends with the process that holds it and which a network
// share with working file locks carries between computers. The lock file is made (and locked)
// before the folder and removed after it, so a folder whose lock can be had has no live maker;
// the next start of any copy removes those, and never one whose lock is held.
#pragma once

#include <QString>

namespace nuvri {

class GeciciIsKlasoru {
public:
    // Makes "<ust>/<onEk>-XXXXXX" (six random letters and digits) for this user alone, with its
    // lock; isValid() is false, and errorString() says why, when it cannot be made.
    GeciciIsKlasoru(const QString& ust, const QString& onEk);
    // Removes the folder with all it holds, then its lock.
    ~GeciciIsKlasoru();
    GeciciIsKlasoru(const GeciciIsKlasoru&) = delete;
    GeciciIsKlasoru& operator=(const GeciciIsKlasoru&) = delete;

    bool isValid() const { return !m_yol.isEmpty(); }
    QString path() const { return m_yol; }
    QString filePath(const QString& ad) const { return m_yol + u'/' + ad; }
    QString errorString() const { return m_hata; }

private:
    QString m_yol;
    QByteArray m_kilitYolu;
    int m_kilit = -1;
    QString m_hata;
};

// Removes the folders "<ust>/<onEk>-XXXXXX" that no live maker holds, and lock files a maker
// killed before its folder left. A folder whose lock is held, or whose lock cannot be tried (a
// share without file locks, another user's lock file), stays. A folder without a lock file is
// an earlier version's: it goes once it has not changed for a day. The number of folders removed.
int SahipsizGeciciKlasorleriSil(const QString& ust, const QString& onEk);

} // namespace nuvri
