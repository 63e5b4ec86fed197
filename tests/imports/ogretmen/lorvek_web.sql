-- The timetable product's web edition for the teacher imports' tests: two school years of
-- school 12, their works, teachers and lessons.
CREATE TABLE OkulProgramlari (OkulNo INTEGER, EgitimYili TEXT, OkulProgramID TEXT);
CREATE TABLE Calismalar (CalismaID TEXT, OkulProgramID TEXT, Calisma_Kod TEXT, Calisma_Adi TEXT,
                         Calisma_Tarih TEXT);
CREATE TABLE Ogretmenler (CalismaID TEXT, Ogr_Kod TEXT, Ogr_Adi TEXT, Ogr_Soyadi TEXT, Email TEXT);
CREATE TABLE TBLHAFTALIKPROGRAM (CalismaID TEXT, TXTOGRETMENKODU TEXT, BYTDERSTIPI INTEGER,
                                 LNGSUTUN INTEGER, LNGSATIR INTEGER);
INSERT INTO OkulProgramlari VALUES (12, '2023-2024', 'P1'), (12, '2024-2025', 'P2');
INSERT INTO Calismalar VALUES
  ('C11', 'P1', '1', 'Güz', '11.09.2023'), ('C12', 'P1', '2', 'Bahar', '05.02.2024'),
  ('C13', 'P1', '3', 'Yaz', 'bozuk'),
  ('C21', 'P2', '1', 'Güz Programı', '09.09.2024'), ('C27', 'P2', '7', 'Yedinci', '01.03.2025');
INSERT INTO Ogretmenler VALUES
  ('C21', 'O1', ' Ali ', 'Yılmaz', ' ali@okul.tr '), ('C21', 'O''2', 'Ayşe', 'Demir', NULL),
  ('C21', 'O3', 'Zeki', 'Bora', 'zeki@okul.tr'), ('C27', 'O1', 'Ali', 'Yılmaz', NULL);
INSERT INTO TBLHAFTALIKPROGRAM VALUES
  ('C21', 'O1', 6, 1, 2), ('C21', 'O1', 6, 1, 2), ('C21', 'O1', 1, 2, 2),
  ('C21', 'O''2', 6, 3, 5), ('C27', 'O1', 6, 5, 5), ('C21', 'O3', 6, 1, 1);
