"""The content compiler. `kinds` has one module for each kind of source; the rest serves them."""
