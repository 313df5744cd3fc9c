"""`$name` and `$(arithmetic)` in texts. `$$` is a dollar sign."""

import ast
import math
import operator
import random
import re
from typing import Callable, Mapping

_REFERENCE = re.compile(r"\$(\$|\(|[A-Za-z]+)")
_OPERATORS = {
    ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv, ast.Mod: operator.mod, ast.Pow: math.pow, ast.USub: operator.neg,
}
_FUNCTIONS = {
    "sin": lambda degrees: math.sin(math.radians(degrees)), "cos": lambda degrees: math.cos(math.radians(degrees)),
    "min": min, "max": max, "abs": abs,
}


def substitute(text: str, variables: Mapping[str, str], seed: str) -> str:
    """Fills in every reference, or raises ValueError. `rand` depends only on the seed and the variables."""
    chance = random.Random(f"{seed} {sorted(variables.items())}" if "rand" in text else 0)
    functions = {**_FUNCTIONS, "rand": chance.uniform}
    result, position = "", 0
    while match := _REFERENCE.search(text, position):
        result += text[position:match.start()]
        position = match.end()
        if match[1] == "(":
            end = _closing_bracket(text, position)
            result += _calculate(text[position:end].replace("$", "").strip(), variables, functions)
            position = end + 1
        else:
            result += "$" if match[1] == "$" else _look_up(match[1], variables)
    return result + text[position:]


def _look_up(name: str, variables: Mapping[str, str]) -> str:
    if name not in variables:
        raise ValueError(f"there is no variable ${name} here")
    return variables[name]


def _closing_bracket(text: str, start: int) -> int:
    depth = 1
    for position in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[position], 0)
        if depth == 0:
            return position
    raise ValueError("$( is not closed (inside {...} or [...], a text with a comma needs quotes)")


def _calculate(expression: str, variables: Mapping[str, str], functions: Mapping[str, Callable]) -> str:
    def value(node: ast.AST) -> float:
        match node:
            case ast.Constant():
                return float(node.value)
            case ast.Name():
                return float(_look_up(node.id, variables))
            case ast.UnaryOp():
                return _OPERATORS[type(node.op)](value(node.operand))
            case ast.BinOp():
                return _OPERATORS[type(node.op)](value(node.left), value(node.right))
            case ast.Call(func=ast.Name(id=name)):
                return functions[name](*map(value, node.args))
        raise SyntaxError

    if expression in variables:
        return variables[expression]
    try:
        return f"{round(value(ast.parse(expression, mode='eval').body), 5):.10g}"
    except (SyntaxError, KeyError, TypeError, ArithmeticError):
        raise ValueError(f"cannot work out $({expression})") from None
