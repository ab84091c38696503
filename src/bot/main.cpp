#include <string>
#include <vector>

#include "bot/BotMain.h"

int main(int argc, char** argv) { return shamble::RunBot(std::vector<std::string>(argv + 1, argv + argc)); }
