// Power, the clears and resets, the model selection and engine start.
#pragma once

#include <string>

#include "machine/keys.h"

namespace jl {

void KeyOnClear();
void PowerOff(bool clearMemory);
void ClearAll();
void PowerOnClear();
void ResetRegisters();
void AllClear();
void ShowMessage(const std::string& left, const std::string& main);
void DisplayPause();

void ReadJumpers();
void SelectModel(int selector);
void HardwareReset(bool keepSettings);
// The Hardware Reset command of the window: a full reset shown at once.
void HardwareResetCommand();

// The window's model command: off keeping memory, the model selected through
// the jumpers, its code stored under "Calc", and On/C pressed when the display
// is blank.
void ChooseModel(const std::string& code);

// Start of the engine: tables, first-run defaults or saved settings; the
// calculator is left off.
void EngineStart(const std::string& applicationName);

// The program's stop: memory total and count are written as zero.
void EngineStop();

// The model and version displays entered with = then - (or Rcl x).
void ModelDisplayStep();

}  // namespace jl
