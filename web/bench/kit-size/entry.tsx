// What the sign-in pages take from the kit: the root provider (toasts and the dialog),
// its buttons, the field, the check box and the brand icons.
import './entry.css';
import {
  Button,
  Checkbox,
  Icon,
  Input,
  ThemeProvider,
  hvMuApple,
  hvMuGoogle,
  hvMuLogo,
  hvSpinner,
  useDialog,
} from '../../src/prismel';

export {
  Button,
  Checkbox,
  Icon,
  Input,
  ThemeProvider,
  hvMuApple,
  hvMuGoogle,
  hvMuLogo,
  hvSpinner,
  useDialog,
};
