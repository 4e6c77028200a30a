-- The lookup values that a new logbook starts with. Winds, lengths and depths are listed in the order
-- of their IDs, which is the order here.

INSERT INTO Kalat (Kala) VALUES
    ('Ahven'), ('Harjus'), ('Hauki'), ('Kirjolohi'), ('Kuha'), ('Lahna'), ('Lohi'), ('Made'), ('Nieriä'),
    ('Siika'), ('Särki'), ('Säyne'), ('Taimen'), ('Toutain');

INSERT INTO Saatilat (Saatila) VALUES
    ('Aurinkoinen'), ('Puolipilvinen'), ('Pilvinen'), ('Sumuinen'), ('Tihkusade'), ('Sadekuuroja'),
    ('Sade'), ('Ukkonen'), ('Lumisade');

INSERT INTO Kalastustavat (Kalastustapa) VALUES
    ('Heittokalastus'), ('Vetouistelu'), ('Jigaus'), ('Perhokalastus'), ('Onkiminen'), ('Pilkkiminen');

INSERT INTO Mallit (Malli) VALUES
    ('Vaappu'), ('Lusikka'), ('Lippa'), ('Jigi'), ('Jerkki'), ('Perho'), ('Pilkki'), ('Luonnonsyötti');

INSERT INTO Savyt (Savy) VALUES
    ('Kirkas'), ('Vaalea'), ('Tumma'), ('Luonnollinen'), ('Hohtava');

INSERT INTO Varitykset (Varitys) VALUES
    ('Hopea'), ('Kulta'), ('Kupari'), ('Musta'), ('Valkoinen'), ('Punainen'), ('Oranssi'), ('Keltainen'),
    ('Vihreä'), ('Sininen'), ('Kirjava');

INSERT INTO Valmistajat (Valmistaja) VALUES
    ('Itse tehty'), ('Käsityöläinen'), ('Tuntematon');

INSERT INTO TSuunnat (TSuunta) VALUES
    ('Pohjoinen'), ('Koillinen'), ('Itä'), ('Kaakko'), ('Etelä'), ('Lounas'), ('Länsi'), ('Luode');

INSERT INTO TNopeudet (TNopeus) VALUES
    ('Tyyni'), ('1-3 m/s'), ('4-7 m/s'), ('8-13 m/s'), ('Yli 13 m/s');

INSERT INTO SiimanPituudet (SiimanPituus) VALUES
    ('0-5 m'), ('5-10 m'), ('10-20 m'), ('20-30 m'), ('30-50 m'), ('Yli 50 m');

INSERT INTO Ottisyvyydet (Ottisyvyys) VALUES
    ('Pinta'), ('0-1 m'), ('1-2 m'), ('2-4 m'), ('4-6 m'), ('6-10 m'), ('Yli 10 m');

INSERT INTO VedenSyvyydet (VedenSyvyys) VALUES
    ('0-1 m'), ('1-2 m'), ('2-4 m'), ('4-6 m'), ('6-10 m'), ('10-20 m'), ('Yli 20 m');
