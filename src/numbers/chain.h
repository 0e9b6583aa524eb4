// Chained operations: the chain registers, the operator, equals, percent and
// one-operand keys, change of sign and cost.
#pragma once

#include <cstdint>
#include <string>

namespace jl {

// Registers 59 to 79 cleared, chain index -1, no open groups.
void ClearChain();
// Stores X as the current chain entry with operator 5 (a finished result).
void CommitResult();
// Completes a number being keyed and sets the current entry's operator.
void FinishEntry(int16_t op);
// Loads the plain number pi with the left word "PI  ".
void EnterPi();
// Minus, plus, divide or multiply: an operator that waits for its right operand.
inline bool IsArithmeticOperator(int16_t op) { return op >= 0 && op <= 3; }
// The sign of an arithmetic operator as the tape writes it: "-", "+", "÷", "×".
std::string OperatorSign(int16_t op);
// The operator pending on the current chain entry, or -1.
int16_t CurrentOperator();

void OperatorKey(int16_t op);
void EqualsKey();
void PercentKey();
// op: 8 reciprocal, 11 square, 12 square root.
void UnaryKey(int16_t op);
void ChangeSignKey();
void CostKey();
// Completes a pending calculation as equals does, without its tape row.
void CompleteCalculation();

}  // namespace jl
