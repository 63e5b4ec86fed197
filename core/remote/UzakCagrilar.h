// The other calls of the remote-services client: the institution's remote database, the
// archive of the local timetable databases, a file conversion and the mail call of the
// service, the connectivity test by ICMP echo, and small file and text routines.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri::uzak {

bool WSR_CreateKurumDatabase(const QString& token);
bool SetKurumProperties_isDataServeraAlindi(const QString& token);
bool SetKurumProperties_isDataCevrimiTamam(const QString& token);
QString WSR_backupKurumDatabase(const QString& token);
QString WSR_ChanceKurumPassword(const QString& token, const QString& eskiSifre, const QString& yeniSifre);
// Sends the PDF file, writes the answer's bytes into `hedefDosya`. False when nothing came.
bool WSR_ConvertPdfToXls(const QString& token, const QString& pdfDosyasi, const QString& hedefDosya);
// The service's SendEmail call (the bulk-mail window's request); true when it answers "1".
bool WSR_SendEMail(const QString& userName, const QString& password, const QString& fromAddress,
                   const QString& toAddress, const QString& subject, const QString& body, const QString& dosyaYolu);

// The archive "LorvekALLDB.7z" of the program folder's Data subfolder with its timetable
// databases ("Tivren0?.Mdb", "KURUM.MDB", in subfolders too). Its path; when none could be
// made the user is asked to type "EVET" after backing up by hand: "" then, nullopt when
// declined (the caller stops).
std::optional<QString> WSR_ArchiveLocalData();
// Archives and marks the data as received. False when there was no archive or it was
// declined.
bool WSR_SendKurumData(const QString& token);

QString WSR_ShortPath(const QString& yol);
bool WinsockBaslat();
bool WSR_WinsockCleanup();

struct IcmpCevabi {
    int durum = 0;        // 0: a reply came; else the failure's status
    int sureMs = 0;       // round-trip time
    QString adres;        // who answered
};
inline constexpr int kIcmpZamanAsimi = 11010;   // no reply within the time-out
inline constexpr int kIcmpGenelHata = 11050;    // no ICMP socket, no route, ...
// The round-trip time in milliseconds, or minus the reply's status.
int WSR_IcmpEcho(const QString& adres, IcmpCevabi& cevap);
// Whether one of the echo addresses of the settings answers (three rounds over them).
bool WSR_IsOnline();
int WSR_SonYankiSuresi();  // round-trip time of the last successful test, -1 after a failed one
// Whether this machine may open ICMP echo sockets at all (ping_group_range).
bool WSR_IcmpKullanilabilir(QString* neden = nullptr);

qint32 WSR_IpToLong(const QString& adres);
QString WSR_ReadTextFile(const QString& yol);
QString WSR_FileToBase64(const QString& yol);
// Writes the program's resource ":/<type>/<id>" into the file; 0, or an error number.
int WSR_WriteResourceFile(const QString& kaynakId, const QString& kaynakTuru, const QString& yol);
// Removes "B(i) A(i)" for i = 1..7 and the header line's text from the file.
bool WSR_CleanHostsFile(const QString& yol, const QStringList& a, const QStringList& b);
bool WSR_IsFixedDrive(const QString& yol);
QString WSR_StripUrl(const QString& metin);
QString WSR_DecodeHtmlEntities(const QString& metin);

}  // namespace nuvri::uzak
