"""The animation language that skeletons and actors share."""
