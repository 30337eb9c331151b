#include "app/Startup.h"

int main(int argc, char** argv) {
  return app::RunPelmo(argc, argv);
}
