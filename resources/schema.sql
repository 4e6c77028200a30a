-- The tables of a logbook. Date-times are text 'YYYY-MM-DD HH:MM:SS' on the wall clock, in columns
-- declared DATETIME; yes/no is 0/1. No collation is named here, so any SQLite tool reads the file.

-- The sort order of texts, as a language ID: 0x040B is Finnish.
PRAGMA user_version = 1035;

-- Lookup tables: the ID first, then the name.
CREATE TABLE Kalat (KalaID INTEGER PRIMARY KEY, Kala TEXT NOT NULL);
CREATE TABLE Saatilat (SaatilaID INTEGER PRIMARY KEY, Saatila TEXT NOT NULL);
CREATE TABLE Kalastustavat (KalastustapaID INTEGER PRIMARY KEY, Kalastustapa TEXT NOT NULL);
CREATE TABLE Mallit (MalliID INTEGER PRIMARY KEY, Malli TEXT NOT NULL);
CREATE TABLE Savyt (SavyID INTEGER PRIMARY KEY, Savy TEXT NOT NULL);
CREATE TABLE Varitykset (VaritysID INTEGER PRIMARY KEY, Varitys TEXT NOT NULL);
CREATE TABLE Valmistajat (ValmistajaID INTEGER PRIMARY KEY, Valmistaja TEXT NOT NULL);
CREATE TABLE TSuunnat (TSuuntaID INTEGER PRIMARY KEY, TSuunta TEXT NOT NULL);
CREATE TABLE TNopeudet (TNopeusID INTEGER PRIMARY KEY, TNopeus TEXT NOT NULL);
CREATE TABLE SiimanPituudet (SiimanPituusID INTEGER PRIMARY KEY, SiimanPituus TEXT NOT NULL);
CREATE TABLE Ottisyvyydet (OttisyvyysID INTEGER PRIMARY KEY, Ottisyvyys TEXT NOT NULL);
CREATE TABLE VedenSyvyydet (VedenSyvyysID INTEGER PRIMARY KEY, VedenSyvyys TEXT NOT NULL);
CREATE TABLE Kaverit (KaveriID INTEGER PRIMARY KEY, KaverinNimi TEXT NOT NULL);
CREATE TABLE Vesistot (
    VesistoID   INTEGER PRIMARY KEY,
    Vesisto     TEXT NOT NULL,
    Paikkakunta TEXT NOT NULL DEFAULT '',
    Muuta       TEXT NOT NULL DEFAULT ''
);

-- Lures. NUMERIC keeps a whole number an integer, so that 7 cm reads 7.
CREATE TABLE Vieheet (
    VieheID      INTEGER PRIMARY KEY,
    VieheenNimi  TEXT    NOT NULL,
    MalliID      INTEGER NOT NULL REFERENCES Mallit,
    SavyID       INTEGER NOT NULL REFERENCES Savyt,
    VaritysID    INTEGER NOT NULL REFERENCES Varitykset,
    ValmistajaID INTEGER NOT NULL REFERENCES Valmistajat,
    Pituus       NUMERIC, -- cm
    VPaino       NUMERIC, -- g
    Kaytossa     INTEGER NOT NULL,
    Muuta        TEXT    NOT NULL DEFAULT ''
);

-- Trips.
CREATE TABLE Reissut (
    Avain        INTEGER PRIMARY KEY,
    ReissunAlku  DATETIME NOT NULL,
    ReissunLoppu DATETIME NOT NULL,
    VesistoID    INTEGER  NOT NULL REFERENCES Vesistot,
    SaatilaID    INTEGER  NOT NULL REFERENCES Saatilat,
    IlmanLT      NUMERIC, -- degrees Celsius
    VedenLT      NUMERIC, -- degrees Celsius
    IPaine       NUMERIC, -- mbar
    IKosteus     REAL,    -- 0 to 1
    TSuuntaID    INTEGER REFERENCES TSuunnat,
    TNopeusID    INTEGER REFERENCES TNopeudet,
    Vapamaara    INTEGER, -- Null counts as one rod
    Muuta        TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ReissutAlku ON Reissut (ReissunAlku);

-- Catches, one row to a fish. Rows may be identical.
CREATE TABLE Tietueet (
    Avain          INTEGER NOT NULL REFERENCES Reissut,
    Klo            DATETIME,
    KalaID         INTEGER NOT NULL REFERENCES Kalat,
    VieheID        INTEGER NOT NULL REFERENCES Vieheet,
    Paino          INTEGER, -- g
    Pituus         INTEGER, -- cm
    Otettu         INTEGER NOT NULL,
    KalastustapaID INTEGER REFERENCES Kalastustavat,
    OttisyvyysID   INTEGER REFERENCES Ottisyvyydet,
    VedenSyvyysID  INTEGER REFERENCES VedenSyvyydet,
    SiimanPituusID INTEGER REFERENCES SiimanPituudet,
    SiimanPaksuus  REAL, -- mm
    Koordinaatit   TEXT,
    Muuta          TEXT NOT NULL DEFAULT ''
);
CREATE INDEX TietueetReissu ON Tietueet (Avain, KalaID);
CREATE INDEX TietueetViehe ON Tietueet (VieheID, Paino);
CREATE INDEX TietueetKala ON Tietueet (KalaID);
CREATE INDEX TietueetKalastustapa ON Tietueet (KalastustapaID);
CREATE INDEX TietueetOttisyvyys ON Tietueet (OttisyvyysID);
CREATE INDEX TietueetVedenSyvyys ON Tietueet (VedenSyvyysID);
CREATE INDEX TietueetSiimanPituus ON Tietueet (SiimanPituusID);

-- The breaks of trips.
CREATE TABLE Tauot (
    Avain      INTEGER  NOT NULL REFERENCES Reissut,
    TaukoAlku  DATETIME NOT NULL,
    TaukoLoppu DATETIME NOT NULL
);
CREATE INDEX TauotReissu ON Tauot (Avain);

-- The companions on trips. A trip without rows here was fished alone.
CREATE TABLE MKaverit (
    Avain    INTEGER NOT NULL REFERENCES Reissut,
    KaveriID INTEGER NOT NULL REFERENCES Kaverit
);
CREATE INDEX MKaveritReissu ON MKaverit (Avain, KaveriID);

-- Pictures. A new trip's pictures are stored before the trip is, so Avain is no enforced reference.
CREATE TABLE Kuvat (
    Avain        INTEGER NOT NULL,
    Tiedostonimi TEXT    NOT NULL,
    Kuvaus       TEXT    NOT NULL DEFAULT '',
    Kuva         BLOB
);
CREATE INDEX KuvatReissu ON Kuvat (Avain);

-- The breaks and companions of the trip that is open in the trip dialog.
CREATE TABLE tmpTauot (TaukoID INTEGER PRIMARY KEY, TaukoAlku DATETIME NOT NULL, TaukoLoppu DATETIME NOT NULL);
CREATE TABLE tmpMKaverit (MKaveriID INTEGER NOT NULL UNIQUE);
