// Marble Path: seed the random draws, build the window, start the first game, show it centred.
#include <QApplication>

#include "form1.h"
#include "game.h"
#include "random_source.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    marble::SeededRandom random(marble::SeededRandom::seedFromClock());
    marble::Form1 form1;
    marble::Game game(random, form1);
    form1.attach(game);
    // Form_Load: create the cells, load the table, begin; the window shows only after all of it.
    game.startUp();
    form1.showCentred();
    return app.exec();
}
